// What the wave director does to each new enemy: growth, the stage's extras, a place, and a turn in the painting order.

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/in_game_data.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle/waves/spawn_point_group.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/enemies/enemy_boss.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/stage.h"

namespace game {
namespace {

/// How far above the top edge an enemy's underside starts.
constexpr float kSpawnYOffset = 0.4f;

/// The stretch of x that keeps an enemy's body clear of the screen's sides.
struct Lane {
    Lane(float leftEdge, float rightEdge, const Enemy& enemy) {
        // Half the padding option is added to the body's radius: a radius of 0.5 and an option of
        // 0.4 give 0.7, so edges at -5 and 5 leave a lane from -4.3 to 4.3.
        const float margin =
            enemy.ColliderRadius() + static_cast<float>(SpecCall::Option(eOption::MOVE_BOUNDARY_PADDING)) / 2;
        left = leftEdge + margin;
        right = rightEdge - margin;
    }

    bool Contains(float x) const { return x >= left && x <= right; }
    float RandomX() const { return engine::Engine::Random().Range(left, right); }

    float left;
    float right;
};

}  // namespace

Ref<Enemy> EnemySpawner::SpawnOne(const TEnemy& row) {
    // The enemy waits off screen until its data, modifiers and place are set, in that order;
    // Introduce comes last because it needs the final position. A refused spawn ends here and is
    // not counted.
    const Ref<Enemy> enemy = EnemySpawnManager::Inst()->SpawnEnemy(row, EnemySpawnManager::OFF_SCREEN_POS);
    if (!enemy) return {};
    enemy->SetData(row);
    ApplyCurrentStageAndGimmick(enemy);
    ApplyWaveStyleSpawnPosition(enemy);
    Introduce(enemy);
    return enemy;
}

Ref<Enemy> EnemySpawner::SpawnBossOne(const TEnemy& row) {
    const Ref<Enemy> enemy = EnemySpawnManager::Inst()->SpawnEnemy(row, EnemySpawnManager::OFF_SCREEN_POS);
    if (!enemy) return {};
    // Only the y of the spawn point is used, and the boss gets it before BossSpawnPosition asks
    // for its height.
    if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>(); boss && _activeSpawnPointGroup) {
        boss->SetSpawnPointY(_activeSpawnPointGroup->GetNextSpawnPosition().y);
    }
    enemy->SetData(row);
    ApplyCurrentStageAndGimmick(enemy);
    const Vec2 usual = BossSpawnPosition(enemy);
    // A place of the enemy's own wins. The usual one is worked out either way, including any
    // random draw it makes.
    enemy->SetPosition(enemy->TryGetCustomSpawnPosition().value_or(usual));
    Introduce(enemy);
    return enemy;
}

void EnemySpawner::ApplyCurrentStageAndGimmick(Ref<Enemy> enemy) {
    if (!enemy || !_stage) return;
    // Bosses and minions may come after the last wave has spawned.
    static const TWave kNoWave;
    // The wave index stops at the last one: with 10 waves, a _currentWave of 10 still reads index
    // 9. A stage without waves uses a default row.
    const TWave& wave = _stage->waves.empty() ? kNoWave : _stage->waves[std::min(_currentWave, TotalWaveCount() - 1)];
    enemy->ApplyStageModifiers(_stage->attack_up, _stage->hp_up, wave.attack_up, wave.grow_up);
    ApplyRunModifiers(*enemy, /*applyHpDirect=*/true);
}

// For enemies that did not come through SpawnOne or SpawnBossOne. It applies no stage modifiers,
// sets no position and leaves SpawnCount as it is.
void EnemySpawner::RegisterSplitEnemy(Ref<Enemy> enemy, bool markAsExtra) {
    if (!enemy) return;
    if (markAsExtra) enemy->MarkAsSpawnedExtra();
    ApplyRunModifiers(*enemy, /*applyHpDirect=*/false);
    AssignSpawnRenderOrder(enemy);
}

void EnemySpawner::ApplyRunModifiers(Enemy& enemy, bool applyHpDirect) const {
    enemy.ApplyGimmickStats(_gimmickEnemyStatTypes, _gimmickEnemyStatValues);
    enemy.ShieldDungeonBuff().Apply(_shieldDungeonBuffs, applyHpDirect);
}

void EnemySpawner::ApplyWaveStyleSpawnPosition(Ref<Enemy> enemy) {
    if (!enemy) return;
    // The enemy's own place comes first, then the active group's next point, then a random x above
    // the screen.
    if (const std::optional<Vec2> own = enemy->TryGetCustomSpawnPosition()) return enemy->SetPosition(*own);

    const Lane lane(CameraManager::screenLeftEdgeX(), CameraManager::screenRigthEdgeX(), *enemy);
    if (_activeSpawnPointGroup) {
        const Vec2 point = _activeSpawnPointGroup->GetNextSpawnPosition();
        // A point outside the lane loses only its x: in a lane from -4.3 to 4.3, a point at x 4.8
        // gets a random x and keeps its y.
        enemy->SetPosition({lane.Contains(point.x) ? point.x : lane.RandomX(), point.y});
    } else {
        enemy->SetPosition({lane.RandomX(), GetSafeSpawnY(0, enemy->ColliderRadius(), kSpawnYOffset)});
    }
}

Vec2 EnemySpawner::BossSpawnPosition(Ref<Enemy> enemy) const {
    const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>();
    const float radius = enemy->ColliderRadius();
    float left = CameraManager::screenLeftEdgeX();
    float right = CameraManager::screenRigthEdgeX();
    // An enemy spawned as a boss without being an EnemyBoss has no settings to ask, so it is
    // placed like a regular one without a spawn point.
    if (!boss) return {Lane(left, right, *enemy).RandomX(), GetSafeSpawnY(0, radius, kSpawnYOffset)};

    float y = GetSafeSpawnY(0, radius, boss->SpawnYOffset());
    // Sides and top are swapped together, so that x and y refer to the same camera view.
    if (boss->SpawnAtPostEffectPosition()) {
        left = CameraManager::GetPostPullBackEffectLeftEdgeX();
        right = CameraManager::GetPostPullBackEffectRightEdgeX();
        y = boss->SpawnYOffset() + radius + CameraManager::GetPostPullBackEffectTopEdgeY();
    }
    // The ratio runs from -1 at the left edge to 1 at the right: 0 is the middle, and 0.5 lies
    // three quarters of the way across. Unlike the random x, a fixed one keeps no margin for the
    // body.
    const float x = boss->UseFixedSpawnX() ? base::Lerp(left, right, (boss->SpawnXRatio() + 1) / 2)
                                           : Lane(left, right, *enemy).RandomX();
    return {x, boss->GetEffectiveSpawnY(y)};
}

float EnemySpawner::GetSafeSpawnY(float spawnY, float radius, float yOffset) {
    const float top = CameraManager::screenTopEdgeY();
    return spawnY - radius < top ? top + radius + yOffset : spawnY;
}

std::optional<float> EnemySpawner::TryGetFirstSpawnPointY() {
    if (_spawnPointGroups.empty()) return {};
    SpawnPointGroup& group = *_spawnPointGroups.front();
    group.ResetIndex();
    const float y = group.GetNextSpawnPosition().y;
    // Undoes the peek, so that the first point is still the next one handed out. A group already
    // part of the way through is set back as well.
    group.ResetIndex();
    return y;
}

void EnemySpawner::Introduce(Ref<Enemy> enemy) {
    AssignSpawnRenderOrder(enemy);
    enemy->PrepareSpawnEffect();
    enemy->OnSpawnPositioned();
    enemy->PlaySpawnEffect();
    ++InGameData::Inst()->SpawnCount;
}

void EnemySpawner::AssignSpawnRenderOrder(Ref<Enemy> enemy) {
    // Bosses and other enemies count separately, so neither kind uses up the other's numbers.
    enemy->AssignRenderOrder(enemy->IsBoss() ? _bossSpawnIndex++ : _normalSpawnIndex++);
}

}  // namespace game
