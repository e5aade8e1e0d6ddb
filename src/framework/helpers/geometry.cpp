/*
 * Answers plain questions about points and vectors: angles, intersections, grid snapping and
 * lengths, plus one damage formula. The functions keep no state, and the grid distance builds on
 * the snapping.
 */
#include "framework/helpers/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace framework::Utils {

using base::Vec2;

float GetAngleFromTwoPositionXY(Vec2 fromPos, Vec2 toPos) {
    const float angle = base::AngleOf(toPos - fromPos);
    // Moves negative angles up one turn: -90 becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

float GetTwoVectorPositiveAngle(Vec2 from, Vec2 to) {
    constexpr float kNearlyOne = 0.9999f;
    const float dot = base::Dot(from, to);
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN.
    // Such a value becomes 0.9999 with its sign kept, or about 0.8 degrees.
    return std::acos(std::abs(dot) > 1 ? std::copysign(kNearlyOne, dot) : dot) * base::kRadToDeg;
}

Vec2 GetIntersectionPoint(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const float denominator = base::Cross(p1 - p2, p3 - p4);
    if (denominator == 0) return {0, 0};
    // Lines (0,0)-(2,2) and (0,2)-(2,0) have the denominator -8 and the numerator (-8,-8), so they
    // meet at (1,1).
    return (base::Cross(p1, p2) * (p3 - p4) - base::Cross(p3, p4) * (p1 - p2)) / denominator;
}

Vec2 GetDirection(Vec2 start, Vec2 to) {
    return base::Normalized(to - start);
}

Vec2 Rotate2D(Vec2 v, float deltaRadians) {
    return base::Rotate(v, deltaRadians * base::kRadToDeg);
}

float CalculateCosineSimilarity(Vec2 a, Vec2 b) {
    return base::Dot(a, b) / (base::Length(a) * base::Length(b));
}

Vec2 SnapToNearestHalf(Vec2 original) {
    // Doubling makes half units whole: 1.3 becomes 2.6, rounds to 3 and gives 1.5. Ties go to the
    // even number, so 0.25 gives 0.
    return Vec2(base::RoundToEven(original.x * 2), base::RoundToEven(original.y * 2)) / 2.f;
}

float GetGridDistance(Vec2 posA, Vec2 posB) {
    const Vec2 distance = glm::abs(SnapToNearestHalf(posA) - SnapToNearestHalf(posB));
    return std::max(distance.x, distance.y);
}

double DegreeToRadian(double angle) {
    return angle * std::numbers::pi / 180;
}

double RadianToDegree(double angle) {
    return angle * (180 / std::numbers::pi);
}

float CalculateLineLength(std::span<const Vec2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += base::Distance(points[i - 1], points[i]);
    return length;
}

Vec2 GetOrbitPos(float radians, float radius) {
    return Vec2(std::cos(radians), std::sin(radians)) * radius;
}

double CalculateDmgAndDef(double damage, double def) {
    constexpr double kPenetration = 1.2;
    // Damage 100 against defence 40 loses 40 / (120 + 40), a quarter, and leaves 75.
    return std::max(1.0, std::floor((1 - def / (damage * kPenetration + def)) * damage));
}

}  // namespace framework::Utils
