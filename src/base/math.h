#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

/// Plane geometry and the number helpers of game code. Y is up; angles are degrees, counter-clockwise.
namespace base {

using Vec2 = glm::vec2;

inline constexpr Vec2 kUp{0.f, 1.f};
inline constexpr Vec2 kDown{0.f, -1.f};
inline constexpr Vec2 kLeft{-1.f, 0.f};
inline constexpr Vec2 kRight{1.f, 0.f};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Tests the lower bound first, so unlike std::clamp it is defined when the bounds cross.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0.f ? (value < 1.f ? value : 1.f) : 0.f;
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}

/// Truncates toward zero. Values out of range give the nearest limit, and not-a-number gives 0.
template <std::integral Integer>
constexpr Integer SaturateCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

/// Rounds halves to even. Texts round halves away from zero instead: see format.h.
double RoundToEven(double value, int decimals = 0);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length].
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Follows the target like a critically damped spring that needs about `smoothTime` to get there.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
/// Appends to `found` the index of each point, in order, whose Distance from `centre` is not more than `radius`, or is
/// no number. The points are tested four at a time, but in the steps of Distance, so with its answers.
void IndicesWithin(std::span<const Vec2> points, Vec2 centre, float radius, std::vector<uint32_t>& found);
/// A quarter turn counter-clockwise.
constexpr Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 Reflect(Vec2 direction, Vec2 normal);
Vec2 Rotate(Vec2 v, float degrees);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// The unit vector at an angle from the x axis, and its inverse.
Vec2 DirectionOf(float degrees);
float AngleOf(Vec2 direction);
/// The rotation that turns an object's up axis to the direction. Units and shots face up.
float HeadingOf(Vec2 direction);
float AngleBetween(Vec2 a, Vec2 b);
float SignedAngle(Vec2 from, Vec2 to);

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return r.min.x <= max.x && r.max.x >= min.x && r.min.y <= max.y && r.max.y >= min.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Maps one space into another: where its axes point, and where its origin lies.
struct Affine {
    Vec2 xAxis = kRight;
    Vec2 yAxis = kUp;
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// A transform that flattens the plane has no inverse, and gives one that maps everything to zero.
    Affine Inverse() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

/// Channels from 0 to 1, not premultiplied. White unless said otherwise.
struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color FromRgb(uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1.f};
    }
    /// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA and the basic HTML colour names.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace base
