// The director's waves: what spawns when. Placing is in enemy_placement.cpp, the queries in enemy_queries.cpp.

#include "game/battle/waves/enemy_spawner.h"

#include <algorithm>
#include <numeric>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/spawn_point_group.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

using Kinds = std::vector<const TEnemy*>;

// Seconds between a wave's OnBossSpawn and its first boss, so listeners hear of it ahead of time.
constexpr float kBossDelay = 1.f;
/// A batch comes within the first half of its time, but never in a clump or a trickle.
constexpr float kBatchShare = 0.5f;
constexpr float kLeastSpacing = 0.05f;
constexpr float kMostSpacing = 0.3f;

/// The waves count in whole milliseconds.
engine::Wait WaitSeconds(float seconds, const engine::CancellationToken& token) {
    // Whatever is left of a millisecond is cut off, not rounded: 0.0625 s becomes 62 ms.
    return engine::Delay(std::trunc(seconds * 1000.f) / 1000.0, token);
}

/// `total` enemies, shared out by weight and grouped by kind.
Kinds LineUp(int total, const Kinds& kinds, std::span<const float> weights) {
    const std::vector<int> counts = EnemySpawner::DistributeByWeight(total, weights);
    Kinds line;
    // The counts run parallel to the kinds, so there must be a weight for each kind. The floor of
    // 0 matters because insert takes an unsigned count, and a negative one would turn into a huge
    // number.
    for (size_t kind = 0; kind < kinds.size(); ++kind) line.insert(line.end(), std::max(0, counts[kind]), kinds[kind]);
    return line;
}

/// In order, the kinds follow each other through the whole wave. Mixed, every batch has its share of each.
std::vector<Kinds> PlanBatches(const TWave& wave, const Kinds& kinds) {
    // Weights are matched to kinds by place alone. When the lengths differ, for instance because
    // LookUpKinds left out an unknown uid, the whole wave falls back to equal shares.
    const std::vector<float> weights =
        wave.enemy_weight.size() == kinds.size() ? wave.enemy_weight : std::vector<float>(kinds.size(), 1.f);
    const Kinds wholeWave = LineUp(wave.enemy_count, kinds, weights);
    auto next = wholeWave.begin();

    std::vector<Kinds> batches;
    for (const int size : EnemySpawner::DistributeEvenly(wave.enemy_count, std::max(1, wave.spawn_batch))) {
        if (wave.spawn_type == eSpawnType::ORDER) {
            // Takes the next `size` enemies and moves `next` past them. With 5 of A and 5 of B in
            // batches of 4, 3 and 3 that gives AAAA, ABB, BBB. The min stops at the end of the
            // line, which is empty when the weights add up to nothing.
            const auto first = std::exchange(next, next + std::min<ptrdiff_t>(size, wholeWave.end() - next));
            batches.emplace_back(first, next);
        } else {
            // Each batch is rounded by itself, so a batch of 3 with two equal kinds holds 2 of the
            // first and 1 of the second.
            batches.push_back(LineUp(size, kinds, weights));
        }
    }
    return batches;
}

}  // namespace

QS_COMPONENT(EnemySpawner);

void EnemySpawner::Bind(engine::Binder& binder) {
    binder.Field("layerMask", _layerMask);
    binder.Link("spawnPointGroups", _spawnPointGroups);
}

/// Newest first, by index: an enemy's step may kill others, or itself, and so shorten the list.
void EnemySpawner::Update() {
    const UnitList<Enemy>& enemies = EnemySpawnManager::Inst()->ListAllUnit;
    // Hundreds step in a crowded frame, each somewhere else in memory: an enemy is asked for well ahead of its turn,
    // and what its step reads a little ahead, once the enemy itself has come.
    constexpr size_t kAhead = 4;
    for (size_t i = enemies.size(); i-- > 0;) {
        // The size is read again on each turn, since the step before may have left fewer entries
        // than this index.
        if (i >= enemies.size()) continue;
        if (i >= 2 * kAhead) enemies[i - 2 * kAhead].Prefetch();
        if (i >= kAhead) {
            if (const Enemy* ahead = enemies[i - kAhead].Get()) ahead->PrefetchStep();
        }
        // A copy, not a reference into the list: the step may take this very entry out.
        const Ref<Enemy> enemy = enemies[i];
        if (enemy && !enemy->IsDead() && enemy->IsActiveInHierarchy()) enemy->UpdateEnemy();
    }
}

int EnemySpawner::TotalWaveCount() const {
    return _stage ? static_cast<int>(_stage->waves.size()) : 0;
}

void EnemySpawner::SetGimmickEnemyStats(std::vector<eStat> statTypes, std::vector<float> statValues) {
    _gimmickEnemyStatTypes = std::move(statTypes);
    _gimmickEnemyStatValues = std::move(statValues);
}

// The wave index must be back at 0 before RunWaves starts, because the loop goes on from whatever
// _currentWave holds.
void EnemySpawner::StartWave(std::shared_ptr<const TStage> stage) {
    EnemySpawnManager::Inst()->ListAllUnit.clear();
    _stage = std::move(stage);
    _currentWave = _normalSpawnIndex = _bossSpawnIndex = 0;
    RunWaves(_cts.Renew()).Forget();
}

// The stage is kept, so TotalWaveCount still answers afterwards. CheckComplete says false until a
// later run has sent its last wave, and listeners have to subscribe again before that run.
void EnemySpawner::StopWave() {
    _cts.Cancel();
    if (const Ref<EnemySpawnManager> registry = EnemySpawnManager::Inst()) registry->ListAllUnit.clear();
    SetGimmickEnemyStats({}, {});
    _shieldDungeonBuffs.clear();
    _instantWaveMode = _hasSpawnedLastWave = false;
    OnWaveStart.RemoveAllListeners();
    OnBossSpawn.RemoveAllListeners();
    OnAllSpawned.RemoveAllListeners();
}

void EnemySpawner::SkipToLastWave() {
    // Does nothing on the last wave or after it, nor without a stage, where the total is 0 and 0
    // >= -1 holds. With ten waves, index 3 jumps to 9 and index 9 stays.
    if (_currentWave >= TotalWaveCount() - 1) return;
    EnemySpawnManager::Inst()->DespawnAll();
    _currentWave = TotalWaveCount() - 1;
    RunWaves(_cts.Renew()).Forget();
}

bool EnemySpawner::CheckComplete(bool isLog) const {
    bool isComplete = HasSpawnedAll();
    // With isLog the walk goes on even when the answer is already no, so that every living enemy
    // gets named. Without it the first one alive settles the matter.
    if (!isComplete && !isLog) return false;
    for (const Ref<Enemy> enemy : EnemySpawnManager::Inst()->ListAllUnit) {
        if (enemy->IsDead()) continue;
        if (!isLog) return false;
        framework::kiv::Log("Enemy : " + enemy->Name());
        isComplete = false;
    }
    return isComplete;
}

// Asked after a wave's regulars and again after its bosses, as either may be the last to finish.
void EnemySpawner::AnnounceIfAllSpawned() {
    if (HasSpawnedAll()) OnAllSpawned.Dispatch();
}

engine::Task<> EnemySpawner::RunWaves(engine::CancellationToken token) {
    // Its own share of the stage keeps `wave` valid across the waits, even if _stage is replaced
    // meanwhile.
    const std::shared_ptr<const TStage> stage = _stage;
    // Counted afresh, since a boss line cut off during a wait leaves its bosses in the count.
    _bossesToCome = 0;
    _hasSpawnedLastWave = false;

    while (_currentWave < TotalWaveCount()) {
        const TWave& wave = stage->waves[_currentWave];
        OnWaveStart.Dispatch(_currentWave, wave);
        SelectSpawnPointGroup(wave);
        if (EnemyKinds bosses = LookUpKinds(wave.boss_group, "boss_group"); !bosses.empty()) {
            OnBossSpawn.Dispatch(_currentWave, wave);
            // Not awaited: the bosses come alongside the regulars, and a long boss line does not
            // hold up the next wave.
            SpawnBoss(wave, std::move(bosses), token).Forget();
        }

        const double startedAt = Time::Now(engine::Clock::Real);
        const EnemyKinds kinds = LookUpKinds(wave.enemy_group, "enemy_group");
        const bool hasRegulars = wave.enemy_count > 0 && !kinds.empty();
        if (hasRegulars) co_await SpawnWave(wave, kinds, token);
        _hasSpawnedLastWave = _currentWave == TotalWaveCount() - 1;
        AnnounceIfAllSpawned();

        // Measured on the real clock, so the time spent over a card choice is not waited again.
        const auto rest = static_cast<float>(wave.wave_duration - (Time::Now(engine::Clock::Real) - startedAt));
        // Spawning counts towards the wave's duration: of 30 s with 21 s spent, 9 s are left. A
        // wave without regulars skips this rest and goes straight to the interval.
        if (hasRegulars && rest > 0 && !_instantWaveMode) co_await WaitSeconds(rest, token);

        ++_currentWave;
        if (_currentWave < TotalWaveCount() && !_instantWaveMode) {
            // The index has already moved on, so this is the coming wave's interval, and the first
            // wave's is not waited here.
            co_await WaitSeconds(stage->waves[_currentWave].wave_interval, token);
        }
    }
}

engine::Task<> EnemySpawner::SpawnWave(TWave wave, EnemyKinds kinds, engine::CancellationToken token) {
    const std::vector<Kinds> batches = PlanBatches(wave, kinds);
    const float batchInterval = wave.wave_duration / static_cast<float>(batches.size());
    // The larger shares come first, so the front is the biggest batch. It is at least 1 because
    // RunWaves calls this only for a positive enemy_count, which keeps the division below sound.
    const int largestBatch = DistributeEvenly(wave.enemy_count, static_cast<int>(batches.size())).front();
    const float spacing =
        base::Clamp(batchInterval / static_cast<float>(largestBatch) * kBatchShare, kLeastSpacing, kMostSpacing);

    for (const Kinds& batch : batches) {
        // This wait begins after the previous batch's last enemy, so the spacings add to it. For
        // 50 enemies in 2 batches over 10 s, the interval is 5 s and the spacing 5 / 25 * 0.5 =
        // 0.1 s, which makes 2.4 + 5 + 2.4 = 9.8 s.
        if (&batch != &batches.front()) co_await WaitSeconds(batchInterval, token);
        for (size_t i = 0; i < batch.size(); ++i) {
            if (i > 0) co_await WaitSeconds(spacing, token);
            SpawnOne(*batch[i]);
        }
    }
}

// Takes the wave and the bosses by value, because nobody awaits it and it can outlive the loop
// turn that started it.
engine::Task<> EnemySpawner::SpawnBoss(TWave wave, EnemyKinds bosses, engine::CancellationToken token) {
    const int count = static_cast<int>(bosses.size());
    // Added before the first wait, so that HasSpawnedAll stays false while bosses are still due.
    _bossesToCome += count;
    co_await WaitSeconds(kBossDelay, token);

    const bool isMixed = wave.boss_spawn_type == eSpawnType::MIX;
    if (isMixed) engine::Engine::Random().Shuffle(bosses);
    const bool isSpread = isMixed || wave.boss_spawn_type == eSpawnType::ORDER;
    // Three bosses with a wave_interval of 6 come 1, 3 and 5 s after the announcement. Any type
    // other than MIX and ORDER sends them with no interval between.
    const float interval = isSpread ? wave.wave_interval / static_cast<float>(count) : 0.f;

    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await WaitSeconds(interval, token);
        SpawnBossOne(*bosses[i]);
        --_bossesToCome;
    }
    AnnounceIfAllSpawned();
}

void EnemySpawner::SelectSpawnPointGroup(const TWave& wave) {
    const auto group = std::ranges::find(_spawnPointGroups, wave.spawn_pattern_type,
                                         [](Ref<SpawnPointGroup> each) { return each->PatternType(); });
    // An empty or unknown pattern leaves no active group. A group that is found starts again from
    // its first point for each wave.
    _activeSpawnPointGroup = wave.spawn_pattern_type.empty() || group == _spawnPointGroups.end() ? nullptr : *group;
    if (_activeSpawnPointGroup) _activeSpawnPointGroup->ResetIndex();
}

EnemySpawner::EnemyKinds EnemySpawner::LookUpKinds(std::span<const int> uids, std::string_view column) const {
    const auto rows = Facade::Spec()->TEnemy().All();
    EnemyKinds kinds;
    for (const int uid : uids) {
        if (const auto row = std::ranges::find(rows, uid, &TEnemy::uid); row != rows.end()) {
            // Points at the table's row instead of copying it, so the rows must outlast the wave.
            // A uid listed twice yields two entries, and an unknown one is logged and left out.
            kinds.push_back(&*row);
        } else {
            framework::kiv::LogWarningFormat("[Wave] {0}에서 스펙 못 찾음: uid={1} (Wave={2})", column, uid,
                                             _currentWave);
        }
    }
    return kinds;
}

// 10 over 3 gives 4, 3, 3. `count` must not be 0, and SpawnWave relies on the largest share being
// first.
std::vector<int> EnemySpawner::DistributeEvenly(int total, int count) {
    std::vector<int> shares(count, total / count);
    for (int i = 0; i < total % count; ++i) ++shares[i];
    return shares;
}

std::vector<int> EnemySpawner::DistributeByWeight(int total, std::span<const float> weights) {
    std::vector<int> counts(weights.size());
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    // Without any weight or any enemies every count stays 0, and LineUp then returns an empty
    // line.
    if (sum <= 0 || total < 1) return counts;

    std::vector<float> remainders;
    int rest = total;
    for (size_t kind = 0; kind < weights.size(); ++kind) {
        const float exact = static_cast<float>(total) * weights[kind] / sum;
        counts[kind] = base::SaturateCast<int>(exact);
        remainders.push_back(exact - static_cast<float>(counts[kind]));
        rest -= counts[kind];
    }
    // Hands out what rounding down left over. For 10 by weights 1, 1, 2 the exact shares are 2.5,
    // 2.5 and 5, so one is left and goes to the first kind: 3, 2, 5. A remainder that has been
    // used drops to minus infinity, so the next one goes to another kind.
    for (; rest > 0; --rest) {
        const auto largest = std::ranges::max_element(remainders);
        ++counts[largest - remainders.begin()];
        *largest = -base::kInfinity;
    }
    return counts;
}

}  // namespace game
