#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

class Enemy;
class IDamageable;
struct TEnemy;

/// The running battle as the enemies see it: the dome below, the sides of the screen, and each other.
namespace Battlefield {

/// The height of the dome's rim above x.
float RimY(float x);
/// These three are none while there is no dome.
Ref<IDamageable> DomeTarget();
std::optional<Vec2> DomePosition();
std::optional<Vec2> DomeCenter();

float LeftEdge();
float RightEdge();

/// The living enemies that the circle touches, nearest first, each once.
std::vector<Ref<Enemy>> EnemiesWithin(Vec2 centre, float radius, bool includeStealthed = false);

/// The first row with this template, or null.
const TEnemy* FindRowByPrefab(std::string_view prefabName);
/// For an enemy that brings another: spawned, placed and given its row. Follow it with RegisterExtra.
Ref<Enemy> SpawnEnemy(const TEnemy& row, Vec2 position);
/// Gives it the stage's gimmick and buffs, but no growth, and marks it as earning nothing.
void RegisterExtra(Ref<Enemy> enemy);

/// From the projectile pool, under the battle's projectile root.
Ref<Node> SpawnProjectile(std::string_view templateName, Vec2 position, float rotation = 0.f);

}  // namespace Battlefield
}  // namespace game
