// The wave director. It runs a stage's waves, sets up and places each enemy, drives all of them once a frame (they have
// no Update of their own), and answers every question about which enemy to aim at.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class Enemy;
class SpawnPointGroup;
enum class eStat;
struct TEnemy;
struct TShieldDungeonBuff;
struct TStage;
struct TWave;

using EnemyList = std::vector<Ref<Enemy>>;

/// Whom a query passes over: nobody (`{}`), one enemy, or a list, which it does not copy.
class Exclusions {
public:
    Exclusions() = default;
    Exclusions(Ref<Enemy> one) : _one(one) {}
    Exclusions(const EnemyList& many) : _many(many) {}

    bool Contains(Ref<Enemy> enemy) const;

private:
    Ref<Enemy> _one;
    std::span<const Ref<Enemy>> _many;
};

class EnemySpawner final : public engine::Component {
public:
    using DungeonBuffs = std::vector<const TShieldDungeonBuff*>;

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnDestroy() override { _cts.Cancel(); }

    // The waves

    void StartWave(std::shared_ptr<const TStage> stage);
    /// Also drops the run's settings and listeners. The enemies stay where they stand.
    void StopWave();
    void SkipToLastWave();
    /// Everything has spawned, and is dead.
    bool CheckComplete(bool isLog = false) const;
    /// From 0. It moves on when a wave has spawned, so in the end it is the number of waves.
    int CurrentWave() const { return _currentWave; }
    int TotalWaveCount() const;

    void SetGimmickEnemyStats(std::vector<eStat> statTypes, std::vector<float> statValues);
    void SetShieldDungeonBuffs(DungeonBuffs buffs) { _shieldDungeonBuffs = std::move(buffs); }
    const DungeonBuffs& ShieldDungeonBuffs() const { return _shieldDungeonBuffs; }
    /// Each wave follows the last without a rest.
    void SetInstantWaveMode(bool value) { _instantWaveMode = value; }

    static std::vector<int> DistributeEvenly(int total, int count);
    /// By largest remainder; of equal remainders the first wins.
    static std::vector<int> DistributeByWeight(int total, std::span<const float> weights);

    engine::Event<int, const TWave&> OnWaveStart;
    engine::Event<int, const TWave&> OnBossSpawn;
    /// The last enemy of the last wave has been sent.
    engine::Event<> OnAllSpawned;

    // Setting up and placing

    /// One enemy of the current wave, set up and placed. None outside a battle.
    Ref<Enemy> SpawnOne(const TEnemy& row);
    Ref<Enemy> SpawnBossOne(const TEnemy& row);
    /// Growth, gimmick and dungeon buffs, for an enemy that another has called in.
    void ApplyCurrentStageAndGimmick(Ref<Enemy> enemy);
    /// For a fragment, which gets no growth. An extra one does not count as a kill.
    void RegisterSplitEnemy(Ref<Enemy> enemy, bool markAsExtra);
    void ApplyWaveStyleSpawnPosition(Ref<Enemy> enemy);
    static float GetSafeSpawnY(float spawnY, float radius, float yOffset);
    std::optional<float> TryGetFirstSpawnPointY();

    // Queries. Of two enemies equally near, the one met first wins. Lists that are handed in are cleared first.

    /// Alive and out of its entrance; `onlyOnScreen` asks that it has been in view.
    static bool IsValidTarget(Ref<Enemy> enemy, bool canDetectStealth, bool onlyOnScreen);

    /// The nearest whose collider touches the circle.
    Ref<Enemy> FindEnemy(Vec2 position, float searchRadius, Exclusions excluded, bool canDetectStealth,
                         bool onlyOnScreen);
    /// The same, but bosses and elites first.
    Ref<Enemy> FindElitePriorityEnemy(Vec2 position, float searchRadius, Exclusions excluded, bool canDetectStealth,
                                      bool onlyOnScreen);
    /// Nearest first, once for each collider that touches the circle.
    void FindEnemiesInRange(EnemyList& result, Vec2 position, float searchRadius, bool canDetectStealth,
                            bool onlyOnScreen);

    /// Any one, at random.
    Ref<Enemy> FindEnemy(Exclusions excluded, bool canDetectStealth, bool onlyOnScreen) const;
    Ref<Enemy> FindLowestYEnemy(Exclusions excluded, bool canDetectStealth, bool onlyOnScreen) const;
    Ref<Enemy> FindClosestEnemy(Vec2 position, Exclusions excluded, bool canDetectStealth, bool onlyOnScreen) const;
    void FindAliveEnemies(EnemyList& buffer, bool canDetectStealth = true, bool onlyOnScreen = false) const;
    /// Those of FindAliveEnemies whose position is at most `radius` from the centre, in the same order.
    void FindAliveEnemiesWithin(EnemyList& buffer, Vec2 centre, float radius, bool canDetectStealth) const;
    void FindClosestEnemies(EnemyList& result, Vec2 position, int count, bool canDetectStealth,
                            bool onlyOnScreen) const;
    void FindRandomEnemies(EnemyList& result, int count, bool canDetectStealth, bool onlyOnScreen) const;

private:
    using EnemyKinds = std::vector<const TEnemy*>;

    engine::Task<> RunWaves(engine::CancellationToken token);
    engine::Task<> SpawnWave(TWave wave, EnemyKinds kinds, engine::CancellationToken token);
    engine::Task<> SpawnBoss(TWave wave, EnemyKinds bosses, engine::CancellationToken token);
    void SelectSpawnPointGroup(const TWave& wave);
    EnemyKinds LookUpKinds(std::span<const int> uids, std::string_view column) const;
    bool HasSpawnedAll() const { return _hasSpawnedLastWave && _bossesToCome == 0; }
    void AnnounceIfAllSpawned();

    void ApplyRunModifiers(Enemy& enemy, bool applyHpDirect) const;
    Vec2 BossSpawnPosition(Ref<Enemy> enemy) const;
    void Introduce(Ref<Enemy> enemy);
    void AssignSpawnRenderOrder(Ref<Enemy> enemy);

    template <class Visit>
    void ForEachInCircle(Vec2 position, float radius, Visit visit);

    engine::LayerMask _layerMask;
    std::vector<Ref<SpawnPointGroup>> _spawnPointGroups;
    std::vector<Ref<engine::Collider>> _hitBuffer;
    /// Those that a random pick chooses from, kept from pick to pick: a missile whose target has died asks again.
    mutable EnemyList _candidates;

    std::shared_ptr<const TStage> _stage;
    engine::CancellationSource _cts;
    int _currentWave = 0;
    int _bossesToCome = 0;
    bool _hasSpawnedLastWave = false;
    Ref<SpawnPointGroup> _activeSpawnPointGroup;
    std::vector<eStat> _gimmickEnemyStatTypes;
    std::vector<float> _gimmickEnemyStatValues;
    DungeonBuffs _shieldDungeonBuffs;
    bool _instantWaveMode = false;
    int _normalSpawnIndex = 0;
    int _bossSpawnIndex = 0;
};

}  // namespace game
