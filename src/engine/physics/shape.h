#pragma once

#include <optional>

#include "base/math.h"

namespace engine {

/// Where something moving first touches a shape.
struct Contact {
    base::Vec2 point;   ///< On the shape's surface.
    base::Vec2 normal;  ///< Out of the shape.
    float distance = 0;
};

/// A circle or a rotated box in the world, and the exact tests between them.
struct Shape {
    base::Vec2 centre;
    float radius = 0;
    bool isBox = false;
    base::Vec2 halfSize;
    base::Vec2 xAxis = base::kRight;

    static Shape Circle(base::Vec2 centre, float radius) { return {centre, std::abs(radius)}; }
    static Shape Box(base::Vec2 centre, base::Vec2 size, float degrees);

    base::Rect Bounds() const;
    bool Contains(base::Vec2 point) const { return ClosestPoint(point) == point; }
    /// A point inside is its own closest point.
    base::Vec2 ClosestPoint(base::Vec2 point) const;
    /// Touching counts. Two circles, what a crowd's queries mostly test, are told apart here.
    bool Overlaps(const Shape& other) const {
        if (!isBox && !other.isBox) {
            return base::SqrLength(other.centre - centre) <= (radius + other.radius) * (radius + other.radius);
        }
        return OverlapsWithBox(other);
    }
    /// Moves a circle, or with no thickness a point, along a unit direction. One that starts inside hits at distance 0;
    /// one that starts on the surface and leaves it misses.
    std::optional<Contact> Cast(base::Vec2 origin, float thickness, base::Vec2 direction, float distance) const;

private:
    /// Where at least one of the two is a box.
    bool OverlapsWithBox(const Shape& other) const;
};

}  // namespace engine
