/*
 * Works out bounds, closest points, overlaps and casts for circles and turned boxes. Most of it
 * rests on NearestSurface, whose signed distance tells inside from outside; Box2D is asked only
 * about two boxes and about how far a moving circle gets. A cast first settles starts in or on the
 * shape, then finds where the travel stops, and last reads the contact from the outline nearest to
 * that stop.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {
namespace {

using base::Vec2;

/// A point that was computed to lie on a surface may be this far off it.
constexpr float kSurfaceTolerance = 1e-3f;

// Shapes are built in world coordinates already, so Box2D has nothing left to transform.
const b2Transform kIdentity(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

b2CircleShape ToB2Circle(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(centre);
    circle.m_radius = radius;
    return circle;
}

b2PolygonShape ToB2Box(const Shape& box) {
    b2PolygonShape polygon;
    polygon.SetAsBox(box.halfSize.x, box.halfSize.y, ToB2(box.centre), std::atan2(box.xAxis.y, box.xAxis.x));
    // Box2D gives polygons a thin skin, with which two boxes slightly apart would count as
    // overlapping.
    polygon.m_radius = 0;
    return polygon;
}

/// The nearest point of the outline, and how far outside it the given point is: negative within.
Contact NearestSurface(const Shape& shape, Vec2 point) {
    const Vec2 offset = point - shape.centre;
    if (!shape.isBox) {
        const Vec2 normal = base::Normalized(offset);
        return {shape.centre + normal * shape.radius, normal, base::Length(offset) - shape.radius};
    }
    const Vec2 yAxis = base::Perpendicular(shape.xAxis);
    const Vec2 local(base::Dot(offset, shape.xAxis), base::Dot(offset, yAxis));
    const Vec2 xSide = shape.xAxis * base::Sign(local.x);
    const Vec2 ySide = yAxis * base::Sign(local.y);
    // A positive part lies outside that pair of sides. For half size (2, 1), a local point (5, 5)
    // gives (3, 4): past the corner, distance 5, normal (0.6, 0.8), nearest point (2, 1). A point
    // (1.5, 0) gives (-0.5, -1): inside, 0.5 from the x side.
    const Vec2 beyond = glm::abs(local) - shape.halfSize;
    const bool pastCorner = beyond.x > 0 && beyond.y > 0;
    const float distance = pastCorner ? base::Length(beyond) : std::max(beyond.x, beyond.y);
    const Vec2 normal = pastCorner            ? (xSide * beyond.x + ySide * beyond.y) / distance
                        : beyond.x > beyond.y ? xSide
                                              : ySide;
    return {point - normal * distance, normal, distance};
}

/// How far a circle that starts clear of the shape gets, as a fraction of its travel.
std::optional<float> TimeOfImpact(const Shape& shape, Vec2 origin, float thickness, Vec2 travel) {
    // A box grown by the circle's radius would have round corners, which a ray cannot be cast
    // against here, so this case needs the shape cast.
    if (shape.isBox && thickness > 0) {
        const b2PolygonShape box = ToB2Box(shape);
        const b2CircleShape mover = ToB2Circle(origin, thickness);
        b2ShapeCastInput input{.transformA = kIdentity, .transformB = kIdentity, .translationB = ToB2(travel)};
        input.proxyA.Set(&box, 0);
        input.proxyB.Set(&mover, 0);
        b2ShapeCastOutput output;
        return b2ShapeCast(&output, &input) ? std::optional(output.lambda) : std::nullopt;
    }
    // A circle moving against a circle is a ray against one with both radii: 2 and 0.5 make 2.5.
    const b2RayCastInput ray{ToB2(origin), ToB2(origin + travel), 1};
    b2RayCastOutput output;
    const bool hit = shape.isBox
                         ? ToB2Box(shape).RayCast(&output, ray, kIdentity, 0)
                         : ToB2Circle(shape.centre, shape.radius + thickness).RayCast(&output, ray, kIdentity, 0);
    return hit ? std::optional(output.fraction) : std::nullopt;
}

}  // namespace

Shape Shape::Box(Vec2 centre, Vec2 size, float degrees) {
    return {.centre = centre, .isBox = true, .halfSize = glm::abs(size) * 0.5f, .xAxis = base::DirectionOf(degrees)};
}

base::Rect Shape::Bounds() const {
    // Each half side adds its share on each world axis: half size (2, 1) turned by 90 degrees
    // reaches (1, 2).
    const Vec2 reach =
        isBox ? glm::abs(xAxis) * halfSize.x + glm::abs(base::Perpendicular(xAxis)) * halfSize.y : Vec2(radius);
    return {centre - reach, centre + reach};
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    const Contact nearest = NearestSurface(*this, point);
    return nearest.distance <= 0 ? point : nearest.point;
}

bool Shape::OverlapsWithBox(const Shape& other) const {
    // The circle overlaps when its centre is inside or no farther from the outline than its
    // radius; touching counts.
    if (!other.isBox) return NearestSurface(*this, other.centre).distance <= other.radius;
    // Swapped, so that the circle becomes the argument.
    if (!isBox) return other.Overlaps(*this);
    const b2PolygonShape mine = ToB2Box(*this);
    const b2PolygonShape theirs = ToB2Box(other);
    return b2TestOverlap(&mine, 0, &theirs, 0, kIdentity, kIdentity);
}

// The direction must have length 1, as the distances are measured along it.
std::optional<Contact> Shape::Cast(Vec2 origin, float thickness, Vec2 direction, float distance) const {
    const Contact start = NearestSurface(*this, origin);
    const float gap = start.distance - thickness;
    // The circle already overlaps. If its centre is still outside, the contact is the nearest
    // surface point, otherwise the origin itself; the normal faces back along the cast.
    if (gap < -kSurfaceTolerance) return Contact{start.distance > 0 ? start.point : origin, -direction, 0};
    if (gap <= kSurfaceTolerance) {
        // Leaving or sliding along the surface is a miss; heading inwards is a hit at once.
        if (base::Dot(direction, start.normal) >= 0) return std::nullopt;
        return Contact{start.point, start.normal, 0};
    }
    // Nothing lies beyond the shape's far side, and a short ray keeps its precision.
    distance = std::min(distance, base::Distance(origin, centre) + radius + base::Length(halfSize));
    // The fraction is of the shortened distance, which must also scale it below: 0.5 of a cast cut
    // to 12 is 6.
    const std::optional<float> fraction = TimeOfImpact(*this, origin, thickness, direction * distance);
    if (!fraction) return std::nullopt;
    // This is the moving circle's centre, so its nearest outline point is where the two touch.
    const Contact end = NearestSurface(*this, origin + direction * (*fraction * distance));
    return Contact{end.point, end.normal, *fraction * distance};
}

}  // namespace engine
