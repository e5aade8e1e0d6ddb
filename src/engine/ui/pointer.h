#pragma once

#include "base/math.h"

/// What a component implements to hear the pointer. An event goes to the touched graphic's node, or else to the nearest
/// one above it with an enabled component that wants that kind of event.
namespace engine {

/// Positions are in canvas units.
struct PointerEvent {
    base::Vec2 position{};
    base::Vec2 pressPosition{};
    /// The movement since the last event.
    base::Vec2 delta{};
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown while the component is enabled: on release, or when a drag takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer has left the element while still down.
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// Pressed and released on the element, with no drag between. Comes after OnPointerUp.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A drag that is turned down goes to the next handler above, as from a strip to the page that it is on.
    virtual bool AcceptsDrag(base::Vec2 /*direction*/) const { return true; }
    /// A press that may become a drag. Returning true uses it up, so that it is no click.
    virtual bool OnPressInside() { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// `notches` is positive away from the player. Returning false passes it on upwards.
    virtual bool OnWheel(float notches) = 0;
};

}  // namespace engine
