/*
 * Works out where beams end, how the shots of a volley fan out, and which enemies an effect picks
 * at random. The angle helpers build on each other: the number of shots gives the spread, and the
 * spread gives the angle of each shot. Both enemy searches first gather the candidates that pass
 * their filters and then let KeepRandom cut the list, so the choice is made among valid enemies
 * only. Nothing is remembered between calls.
 */
#include "game/projectiles/missile_helpers.h"

#include <algorithm>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_base.h"

namespace game {
namespace {

constexpr float kMinDirection = 1e-5f;
constexpr float kEndlessBeam = 1000.f;

}  // namespace

BeamEnd CameraBoundsAnchor::ResolveDirectionalEndPoint(Vec2 origin, Vec2 dir) {
    const base::Rect screen = CameraManager::View();
    const float top = CameraManager::EffectiveScreenTopEdgeY();
    return ResolveDirectionalEndPoint(origin, dir, {{screen.min.x, top - screen.Height()}, {screen.max.x, top}});
}

// Tests, for each axis, the one edge the ray heads for, and keeps the nearer. From (0, 0) along
// (1, 0.5) with the view's maximum at (8, 3), y gives 6 and x gives 8, so the beam ends at (6, 3)
// with the normal (0, -1).
BeamEnd CameraBoundsAnchor::ResolveDirectionalEndPoint(Vec2 origin, Vec2 dir, const base::Rect& view) {
    float nearest = base::kInfinity;
    Vec2 normal{};
    // In a corner the top or bottom edge wins.
    for (const int axis : {1, 0}) {
        // Dividing by so small a component would give a huge or infinite distance, so the ray
        // counts as parallel to that edge.
        if (std::abs(dir[axis]) <= kMinDirection) continue;
        const float distance = ((dir[axis] > 0 ? view.max : view.min)[axis] - origin[axis]) / dir[axis];
        if (distance <= 0 || distance >= nearest) continue;
        nearest = distance;
        normal = {};
        normal[axis] = -base::Sign(dir[axis]);
    }
    // With no edge ahead, the beam runs for 1000 times `dir` and the normal stays zero.
    return {origin + dir * (std::isfinite(nearest) ? nearest : kEndlessBeam), normal};
}

float MissileAngleHelper::GetSpreadAngle(int fireCount, float baseAngleForTwo, float angleIncrement, float maxAngle) {
    // Two shots get the base width and each further one adds the increment. Base 10, increment 5
    // and maximum 30 give 20 for four shots, and 30 instead of 35 for seven.
    return fireCount < 2 ? 0.f : std::min(baseAngleForTwo + (fireCount - 2) * angleIncrement, maxAngle);
}

float MissileAngleHelper::FanAngle(int index, int fireCount, float spread) {
    // Dividing by the gaps, not the shots, puts the outer two on the fan's edges: three shots over
    // 20 degrees get -10, 0 and 10. A lone shot has no gap to divide by.
    return fireCount < 2 ? 0.f : spread / (fireCount - 1) * index - spread / 2;
}

void MissileAngleHelper::FillIndividualAngles(std::vector<float>& buffer, int fireCount, float baseAngleForTwo,
                                              float angleIncrement, float maxAngle) {
    const float spread = GetSpreadAngle(fireCount, baseAngleForTwo, angleIncrement, maxAngle);
    buffer.clear();
    for (int index = 0; index < fireCount; ++index) buffer.push_back(FanAngle(index, fireCount, spread));
}

float PulseWaveHelper::GetConeRadius(Ref<Acter> acter) {
    const TTowerMissile* pulse = TTowerMissile::GetByPrefabName("Tower9_Missile_3");
    const float baseRadius = TTowerMissileExtensions::GetArg(pulse, eStat::TOWER9_PULSE_BASE_SCALE, 1.f);
    return baseRadius * CardFactor(*acter, eStat::T_1010_HIT_PULSE_APPLY_SLOW);
}

Ref<Enemy> PulseWaveHelper::PickRandomEnemyInRange(Vec2 origin, float range, Ref<Enemy> excludeEnemy,
                                                   bool canHitStealth) {
    EnemyList enemies;
    InGameManager::Inst()->EnemySpawner()->FindAliveEnemies(enemies, canHitStealth, true);
    std::erase_if(enemies, [&](const Ref<Enemy>& enemy) {
        // Measured to the enemy's position, while PickEnemiesInCircle goes by colliders.
        return enemy == excludeEnemy || base::SqrLength(enemy->Position() - origin) > range * range;
    });
    KeepRandom(enemies, 1);
    return enemies.empty() ? Ref<Enemy>() : enemies.front();
}

float CardFactor(const Acter& acter, eStat card) {
    return 1.f + static_cast<float>(acter.GetStatRate(card));
}

EnemyList PickEnemiesInCircle(Vec2 centre, float radius, int count, Ref<Enemy> excluded, bool canHitStealth) {
    engine::Physics::Colliders colliders;
    engine::Physics::OverlapCircle(centre, radius, engine::LayerMask("Enemy"), colliders);

    EnemyList enemies;
    for (const auto& collider : colliders) {
        const Ref<IDamageable> body = OwnerInParent<IDamageable>(*collider);
        const Ref<Enemy> enemy = body ? body->Entity() : Ref<Enemy>();
        if (!enemy || enemy == excluded || enemy->IsDead() || (enemy->IsStealth() && !canHitStealth)) continue;
        // An enemy found through several colliders must be listed once, or it could fill several
        // places.
        if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) enemies.push_back(enemy);
    }
    KeepRandom(enemies, count);
    return enemies;
}

// A partial shuffle: each step swaps a random enemy from the remaining ones into the next place.
// The draw starts at `index`, because a lower one could move out an enemy already chosen. A count
// below 0 keeps none, and one above the size keeps all.
void KeepRandom(EnemyList& enemies, int count) {
    const int size = static_cast<int>(enemies.size());
    const int kept = base::Clamp(count, 0, size);
    for (int index = 0; index < kept; ++index) {
        std::swap(enemies[index], enemies[engine::Engine::Random().Range(index, size)]);
    }
    enemies.resize(kept);
}

}  // namespace game
