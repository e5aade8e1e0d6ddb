// Geometry of the battle field beyond base/math.h. Angles are degrees unless a name says otherwise.
#pragma once

#include <span>

#include "base/math.h"

namespace framework::Utils {

/// From the x axis, in [0, 360).
float GetAngleFromTwoPositionXY(base::Vec2 fromPos, base::Vec2 toPos);
/// Between two unit vectors.
float GetTwoVectorPositiveAngle(base::Vec2 from, base::Vec2 to);
/// Of the infinite lines p1-p2 and p3-p4. Parallel lines give the origin.
base::Vec2 GetIntersectionPoint(base::Vec2 p1, base::Vec2 p2, base::Vec2 p3, base::Vec2 p4);
base::Vec2 GetDirection(base::Vec2 start, base::Vec2 to);
base::Vec2 Rotate2D(base::Vec2 v, float deltaRadians);
float CalculateCosineSimilarity(base::Vec2 a, base::Vec2 b);
base::Vec2 SnapToNearestHalf(base::Vec2 original);
/// The chessboard distance on the half-unit grid.
float GetGridDistance(base::Vec2 posA, base::Vec2 posB);
double DegreeToRadian(double angle);
double RadianToDegree(double angle);
float CalculateLineLength(std::span<const base::Vec2> points);
base::Vec2 GetOrbitPos(float radians, float radius);

/// The whole damage that gets through a defence: half of it where `def` is 1.2 times `damage`, and never less than 1.
double CalculateDmgAndDef(double damage, double def);

}  // namespace framework::Utils
