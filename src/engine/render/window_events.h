#pragma once

#include <cstdint>

#include "base/math.h"

union SDL_Event;

namespace engine {

class Display;

/// Passes what happens to the window on to the engine: its size, focus, minimising and closing, and the player's input.
class WindowEvents {
public:
    explicit WindowEvents(const Display& display) : _display(display) {}

    /// Handles the events that have arrived.
    void Pump();
    bool IsMinimised() const { return _isMinimised; }
    /// Handles events, without using the processor, until the window is back or is closed.
    void SleepWhileMinimised();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowChange(std::uint8_t change);
    void SetMinimised(bool isMinimised);
    base::Vec2 CanvasPoint(int windowX, int windowY) const;

    const Display& _display;
    bool _isMinimised = false;
};

}  // namespace engine
