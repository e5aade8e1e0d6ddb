// Geometry and searches that several families of projectiles share.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

class Acter;
class Enemy;
enum class eStat;

/// Where a beam ends, and the normal of what stops it there. That is zero when nothing does.
struct BeamEnd {
    Vec2 point{};
    Vec2 normal{};
};

namespace CameraBoundsAnchor {
/// Where a ray leaves what the camera shows.
BeamEnd ResolveDirectionalEndPoint(Vec2 origin, Vec2 dir);
BeamEnd ResolveDirectionalEndPoint(Vec2 origin, Vec2 dir, const base::Rect& view);
}  // namespace CameraBoundsAnchor

namespace MissileAngleHelper {
/// The width of a fan, in degrees.
float GetSpreadAngle(int fireCount, float baseAngleForTwo, float angleIncrement, float maxAngle);
/// The angle of one shot in a fan of this width around 0, from the most clockwise.
float FanAngle(int index, int fireCount, float spread);
void FillIndividualAngles(std::vector<float>& buffer, int fireCount, float baseAngleForTwo, float angleIncrement,
                          float maxAngle);
}  // namespace MissileAngleHelper

namespace PulseWaveHelper {
float GetConeRadius(Ref<Acter> acter);
/// One on screen, or none.
Ref<Enemy> PickRandomEnemyInRange(Vec2 origin, float range, Ref<Enemy> excludeEnemy, bool canHitStealth);
}  // namespace PulseWaveHelper

/// What a percentage card multiplies by: 1.25 for a card of 25.
float CardFactor(const Acter& acter, eStat card);

/// Up to `count` different enemies, at random, whose bodies touch the circle.
std::vector<Ref<Enemy>> PickEnemiesInCircle(Vec2 centre, float radius, int count, Ref<Enemy> excluded,
                                            bool canHitStealth);
/// Cuts the list down to `count` of its enemies, at random.
void KeepRandom(std::vector<Ref<Enemy>>& enemies, int count);

}  // namespace game
