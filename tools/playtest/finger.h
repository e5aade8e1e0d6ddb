#pragma once

#include <string_view>

#include "base/math.h"

namespace playtest {

class Driver;

/// Plays as a person does, through the same input and hit testing as the window. Points are in canvas units.
class Finger {
public:
    explicit Finger(Driver& driver) : _driver(driver) {}

    /// Waits until an element that the selector names can be tapped, scrolling to it if need be, and returns where.
    /// One that stays missing, covered or disabled is a Failure.
    base::Vec2 Aim(std::string_view selector);

    void Tap(std::string_view selector) { TapAt(Aim(selector)); }
    void TapAt(base::Vec2 point);
    void Hold(base::Vec2 point, double seconds);
    void Drag(base::Vec2 from, base::Vec2 distance, double seconds);
    void PressBack();

private:
    Driver& _driver;
};

}  // namespace playtest
