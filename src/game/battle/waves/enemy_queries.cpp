// The wave director's answers about whom to aim at. Those that ask whose collider touches a circle ask the colliders;
// the rest read the list of living enemies.

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/waves/enemy_places.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/enemy.h"

namespace game {
namespace {

/// Keeps the enemy with the lowest score, and of equals the first.
struct Lowest {
    /// Whether a candidate of this score would be kept.
    bool Takes(float candidateScore) const { return !(candidateScore >= score); }
    void Offer(Ref<Enemy> candidate, float candidateScore) {
        if (!Takes(candidateScore)) return;
        enemy = candidate;
        score = candidateScore;
    }

    Ref<Enemy> enemy;
    float score = base::kInfinity;
};

const UnitList<Enemy>& AllEnemies() {
    return EnemySpawnManager::Inst()->ListAllUnit;
}

template <class Score>
Ref<Enemy> FindLowest(Exclusions excluded, bool canDetectStealth, bool onlyOnScreen, Score score) {
    Lowest lowest;
    for (const Ref<Enemy> enemy : AllEnemies()) {
        if (EnemySpawner::IsValidTarget(enemy, canDetectStealth, onlyOnScreen) && !excluded.Contains(enemy)) {
            lowest.Offer(enemy, score(enemy->Position()));
        }
    }
    return lowest.enemy;
}

void SortByDistance(EnemyList& enemies, Vec2 from) {
    std::ranges::stable_sort(enemies, {},
                             [from](Ref<Enemy> enemy) { return base::SqrLength(enemy->Position() - from); });
}

void KeepFirst(EnemyList& enemies, int count) {
    enemies.resize(base::Clamp(count, 0, static_cast<int>(enemies.size())));
}

}  // namespace

bool Exclusions::Contains(Ref<Enemy> enemy) const {
    return enemy == _one || std::ranges::find(_many, enemy) != _many.end();
}

// Asked of the whole crowd at once: the Ref is checked once, not at each question.
bool EnemySpawner::IsValidTarget(Ref<Enemy> ref, bool canDetectStealth, bool onlyOnScreen) {
    Enemy* const enemy = ref.Get();
    return enemy && !enemy->IsDead() && !enemy->IsSpawnCutscene() && (canDetectStealth || !enemy->IsStealth()) &&
           (!onlyOnScreen || enemy->IsTargetableOnScreen());
}

/// Visits each collider in the circle with its squared distance and a way to the enemy behind it, or none. A tower's
/// circle can hold the whole crowd, each enemy somewhere else in memory, so a search for the nearest goes to the enemy
/// only when the collider is nearer than the best so far.
template <class Visit>
void EnemySpawner::ForEachInCircle(Vec2 position, float radius, Visit visit) {
    engine::Physics::OverlapCircle(position, radius, _layerMask, _hitBuffer);
    for (const Ref<engine::Collider>& collider : _hitBuffer) {
        const auto enemyBehind = [&collider] {
            const Ref<IDamageable> target = DamageableOn(*collider);
            return target ? target->Entity() : Ref<Enemy>();
        };
        visit(base::SqrLength(collider->Position() - position), enemyBehind);
    }
}

Ref<Enemy> EnemySpawner::FindEnemy(Vec2 position, float searchRadius, Exclusions excluded, bool canDetectStealth,
                                   bool onlyOnScreen) {
    Lowest nearest;
    ForEachInCircle(position, searchRadius, [&](float distance, auto enemyBehind) {
        if (!nearest.Takes(distance)) return;
        const Ref<Enemy> enemy = enemyBehind();
        if (IsValidTarget(enemy, canDetectStealth, onlyOnScreen) && !excluded.Contains(enemy))
            nearest.Offer(enemy, distance);
    });
    return nearest.enemy;
}

Ref<Enemy> EnemySpawner::FindElitePriorityEnemy(Vec2 position, float searchRadius, Exclusions excluded,
                                                bool canDetectStealth, bool onlyOnScreen) {
    Lowest regular;
    Lowest elite;
    ForEachInCircle(position, searchRadius, [&](float distance, auto enemyBehind) {
        if (!regular.Takes(distance) && !elite.Takes(distance)) return;
        const Ref<Enemy> enemy = enemyBehind();
        if (!IsValidTarget(enemy, canDetectStealth, onlyOnScreen) || excluded.Contains(enemy)) return;
        (enemy->IsBoss() || enemy->IsElite() ? elite : regular).Offer(enemy, distance);
    });
    return elite.enemy ? elite.enemy : regular.enemy;
}

void EnemySpawner::FindEnemiesInRange(EnemyList& result, Vec2 position, float searchRadius, bool canDetectStealth,
                                      bool onlyOnScreen) {
    result.clear();
    ForEachInCircle(position, searchRadius, [&](float, auto enemyBehind) {
        const Ref<Enemy> enemy = enemyBehind();
        if (IsValidTarget(enemy, canDetectStealth, onlyOnScreen)) result.push_back(enemy);
    });
    SortByDistance(result, position);
}

Ref<Enemy> EnemySpawner::FindEnemy(Exclusions excluded, bool canDetectStealth, bool onlyOnScreen) const {
    EnemyList& candidates = _candidates;
    candidates.clear();
    for (const Ref<Enemy>& enemy : AllEnemies()) {
        if (IsValidTarget(enemy, canDetectStealth, onlyOnScreen) && !excluded.Contains(enemy))
            candidates.push_back(enemy);
    }
    if (candidates.empty()) return {};
    return candidates[engine::Engine::Random().Range(0, static_cast<int>(candidates.size()))];
}

Ref<Enemy> EnemySpawner::FindLowestYEnemy(Exclusions excluded, bool canDetectStealth, bool onlyOnScreen) const {
    return FindLowest(excluded, canDetectStealth, onlyOnScreen, [](Vec2 at) { return at.y; });
}

Ref<Enemy> EnemySpawner::FindClosestEnemy(Vec2 position, Exclusions excluded, bool canDetectStealth,
                                          bool onlyOnScreen) const {
    return FindLowest(excluded, canDetectStealth, onlyOnScreen,
                      [&](Vec2 at) { return base::SqrLength(at - position); });
}

void EnemySpawner::FindAliveEnemies(EnemyList& buffer, bool canDetectStealth, bool onlyOnScreen) const {
    buffer.clear();
    for (const Ref<Enemy> enemy : AllEnemies()) {
        if (IsValidTarget(enemy, canDetectStealth, onlyOnScreen)) buffer.push_back(enemy);
    }
}

// Asked every frame by each large missile that burns or strikes along its way: the places, which turn most away, are
// read from one array.
void EnemySpawner::FindAliveEnemiesWithin(EnemyList& buffer, Vec2 centre, float radius, bool canDetectStealth) const {
    engine::Engine::Service<EnemyPlaces>().FindWithin(AllEnemies(), centre, radius, buffer);
    std::erase_if(buffer, [&](const Ref<Enemy>& enemy) { return !IsValidTarget(enemy, canDetectStealth, false); });
}

void EnemySpawner::FindClosestEnemies(EnemyList& result, Vec2 position, int count, bool canDetectStealth,
                                      bool onlyOnScreen) const {
    FindAliveEnemies(result, canDetectStealth, onlyOnScreen);
    SortByDistance(result, position);
    KeepFirst(result, count);
}

void EnemySpawner::FindRandomEnemies(EnemyList& result, int count, bool canDetectStealth, bool onlyOnScreen) const {
    FindAliveEnemies(result, canDetectStealth, onlyOnScreen);
    engine::Engine::Random().Shuffle(result);
    KeepFirst(result, count);
}

}  // namespace game
