/*
 * Does the arithmetic behind plane geometry, angles, smoothing and colour texts, with SSE2 for
 * testing many points against a circle. No state is kept between calls; SmoothDamp carries its
 * speed in the caller's velocity, which must be passed back each step. The angle functions rest on
 * Repeat to wrap a turn, and the scalar SmoothDamp runs the vector one, so a change to either
 * reaches further than its own callers.
 */
#include "base/math.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <utility>

namespace base {

void IndicesWithin(std::span<const Vec2> points, Vec2 centre, float radius, std::vector<uint32_t>& found) {
    const __m128 centreX = _mm_set1_ps(centre.x), centreY = _mm_set1_ps(centre.y), limit = _mm_set1_ps(radius);
    // Four points, of which those from `count` on are not asked about.
    const auto testFour = [&](const Vec2* four, std::size_t first, std::size_t count) {
        // The two loads hold x0 y0 x1 y1 and x2 y2 x3 y3; the shuffles below gather the four x and
        // the four y.
        const __m128 low = _mm_loadu_ps(&four[0].x);
        const __m128 high = _mm_loadu_ps(&four[2].x);
        // Distance(point, centre) is the length of centre - point.
        const __m128 dx = _mm_sub_ps(centreX, _mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128 dy = _mm_sub_ps(centreY, _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128 distance = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)));
        // "Not greater than" is also true for not-a-number, which "less or equal" would drop. The
        // mask removes padding: a count of 3 keeps the bits 0111.
        auto bits = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpngt_ps(distance, limit))) & ((1u << count) - 1);
        // Clears the lowest set bit each round, so indices come out ascending: 1010 gives first +
        // 1, then first + 3.
        for (; bits != 0; bits &= bits - 1) {
            found.push_back(static_cast<uint32_t>(first) + static_cast<uint32_t>(std::countr_zero(bits)));
        }
    };
    std::size_t first = 0;
    for (; first + 4 <= points.size(); first += 4) testFour(&points[first], first, 4);
    if (first == points.size()) return;
    // The last one to three points are copied into a full block, so the loads never read past the
    // span.
    std::array<Vec2, 4> rest{};
    std::copy(points.begin() + static_cast<std::ptrdiff_t>(first), points.end(), rest.begin());
    testFour(rest.data(), first, points.size() - first);
}

// In the default rounding mode 2.5 gives 2, and 0.25 to one decimal gives 0.2. Doubles from 1e16
// up have no fraction, so they return unscaled.
double RoundToEven(double value, int decimals) {
    if (decimals == 0) return std::nearbyint(value);
    constexpr double kBeyondFractions = 1e16;
    if (std::abs(value) >= kBeyondFractions) return value;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    return SaturateCast<int>(std::nearbyint(value));
}

int FloorToInt(double value) {
    return SaturateCast<int>(std::floor(value));
}

int CeilToInt(double value) {
    return SaturateCast<int>(std::ceil(value));
}

// The tolerance is a millionth of the larger magnitude, with a tiny floor so that 0 equals 0 under
// the strict comparison.
bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

// Rounding down makes negative values wrap upwards: -30 with length 360 gives 330. The clamp
// catches rounding errors at the ends.
float Repeat(float value, float length) {
    return length > 0.f ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0.f;
}

// Rises and falls over twice the length: for length 3, a value of 4 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2.f) - length);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec2 speed{velocity, 0.f};
    const Vec2 next = SmoothDamp(Vec2{current, 0.f}, Vec2{target, 0.f}, speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

// From 10 to 350 the wrapped turn is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return glm::reflect(direction, normal);
}

Vec2 Rotate(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return axis * v.x + Perpendicular(axis) * v.y;
}

// The test for zero distance avoids dividing by zero when maxDistance is negative.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance <= maxDistance || distance == 0.f ? target : current + (target - current) / distance * maxDistance;
}

// Uses the closed solution of the spring, not small steps, so a long deltaTime stays stable.
// Limiting the offset limits the speed.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2.f / smoothTime;
    const Vec2 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec2 drift = (velocity + offset * stiffness) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    velocity = (velocity - drift * stiffness) * decay;
    const Vec2 next = current - offset + (offset + drift) * decay;
    // A positive product means the step went past the target; it then stops there with no velocity
    // left.
    if (Dot(target - current, next - target) <= 0.f) return next;
    velocity = {};
    return target;
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

// Up is at 90 degrees, so it gives a heading of 0.
float HeadingOf(Vec2 direction) {
    return AngleOf(direction) - 90.f;
}

float AngleBetween(Vec2 a, Vec2 b) {
    return std::abs(SignedAngle(a, b));
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Adding zero turns the -0 of a zero vector into 0, for which the angle is 0 and not a half turn.
    return std::atan2(Cross(from, to), Dot(from, to) + 0.f) * kRadToDeg;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0.f ? kRight : DirectionOf(degrees);
    return {axis * scale.x, Perpendicular(axis) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0.f) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Vector ignores the origin, so the half-built inverse can already be used to find it.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"white", 0xFFFFFF},  {"black", 0x000000}, {"red", 0xFF0000},     {"green", 0x008000},  {"blue", 0x0000FF},
        {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
        {"grey", 0x808080},   {"gray", 0x808080},  {"lime", 0x00FF00},    {"silver", 0xC0C0C0}};
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return FromRgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Up to four digits is the short form, one digit per channel: 8 gives 8/15, the same as 88
    // gives with 136/255. Five or seven digits fail the division test below.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    const size_t channels = text.size() / digits;
    if (text.size() % digits != 0 || channels < 3 || channels > 4) return std::nullopt;
    // Alpha stays 1 when only three channels are given.
    float values[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < channels; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        values[i] = value / (digits == 1 ? 15.f : 255.f);
    }
    return Color{values[0], values[1], values[2], values[3]};
}

}  // namespace base
