#include "game/battle/units/character.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

constexpr int kA = 11001;
constexpr int kB = 31002;

TEST(WaveShares, GoByLargestRemainder) {
    const std::tuple<int, std::vector<float>, std::vector<int>> cases[] = {
        {10, {1, 1, 1}, {4, 3, 3}}, {7, {2, 1}, {5, 2}}, {5, {1, 3}, {1, 4}}, {5, {0, 0}, {0, 0}}, {0, {1}, {0}}};
    for (const auto& [total, weights, shares] : cases)
        EXPECT_EQ(EnemySpawner::DistributeByWeight(total, weights), shares);
    EXPECT_EQ(EnemySpawner::DistributeEvenly(7, 3), (std::vector{3, 2, 2}));
}

class WavesTest : public support::BattleTest {
protected:
    struct Arrival {
        int uid;
        double seconds;
        double health;
    };

    /// Notes each enemy as it comes, and holds it where it is.
    std::vector<Arrival> Watch(TStage stage, size_t count) {
        StartEmptyField();
        const double start = Time::Now();
        Battle()->EnemySpawner()->StartWave(std::make_shared<TStage>(std::move(stage)));
        std::vector<Arrival> seen;
        RunUntil([&] {
            while (seen.size() < Enemies().size()) {
                const Ref<Enemy> enemy = Enemies()[seen.size()];
                enemy->SetState(Enemy::eEnemyState::FRIEZE);
                seen.push_back({enemy->Spec()->uid, Time::Now() - start, enemy->MaxHealth() / enemy->Spec()->hp});
            }
            return seen.size() >= count;
        });
        return seen;
    }
};

// Which enemy a blast's rolls go to follows the list's order, so taking enemies out must keep the order of the rest,
// also once a new wave has emptied the list behind the registry's back.
TEST_F(WavesTest, TheFieldKeepsItsOrderAsEnemiesLeave) {
    StartEmptyField();
    EnemySpawnManager& registry = *EnemySpawnManager::Inst();
    std::vector<Ref<Enemy>> expected;
    for (int i = 0; i < 40; ++i) expected.push_back(SpawnDummy({0.1f * static_cast<float>(i), 1}));
    const auto leave = [&](std::initializer_list<int> places) {
        std::vector<Ref<Enemy>> gone;
        for (const int place : places) gone.push_back(expected[place]);
        for (const Ref<Enemy>& enemy : gone) {
            registry.DeSpawnEnemy(enemy);
            std::erase(expected, enemy);
        }
    };
    leave({39, 0, 17, 16, 31, 5});
    EXPECT_EQ(Enemies(), expected);
    EXPECT_EQ(EnemySpawnManager::GetSpawnInfo(eEntityGroup::ENEMY).AllUnits, expected);
    EXPECT_EQ(EnemySpawnManager::GetSpawnInfo(eEntityGroup::ENEMY).LivingUnits, expected);

    registry.SetDeath(expected[3]);
    std::vector<Ref<Enemy>> living = expected;
    living.erase(living.begin() + 3);
    EXPECT_EQ(EnemySpawnManager::GetSpawnInfo(eEntityGroup::ENEMY).LivingUnits, living);

    // A new wave empties the field's list only; what is spawned after it is listed and leaves as before.
    const std::vector<Ref<Enemy>> unlisted = expected;
    registry.ListAllUnit.clear();
    expected.clear();
    for (int i = 0; i < 20; ++i) expected.push_back(SpawnDummy({0.1f * static_cast<float>(i), 2}));
    leave({2, 19, 7});
    EXPECT_EQ(Enemies(), expected);
    registry.DeSpawnEnemy(unlisted[0]);
    EXPECT_EQ(Enemies(), expected);
    // The group keeps those of the old wave, which are still out.
    std::vector<Ref<Enemy>> grouped = unlisted;
    grouped.insert(grouped.end(), expected.begin(), expected.end());
    EXPECT_EQ(EnemySpawnManager::GetSpawnInfo(eEntityGroup::ENEMY).AllUnits, grouped);
}

// The large missile's search by distance reads the places that the registry keeps; it must find what a walk over the
// list finds, in the same order, however the enemies move, come and go.
TEST_F(WavesTest, ASearchByDistanceFindsWhatAWalkOverTheListFinds) {
    StartEmptyField();
    EnemySpawnManager& registry = *EnemySpawnManager::Inst();
    const Ref<EnemySpawner> spawner = Battle()->EnemySpawner();
    base::Random random(7);
    const auto place = [&] { return Vec2{random.Range(-2.f, 2.f), random.Range(0.f, 4.f)}; };
    const auto walk = [&](Vec2 centre, float radius) {
        std::vector<Ref<Enemy>> found;
        for (const Ref<Enemy>& enemy : Enemies()) {
            if (EnemySpawner::IsValidTarget(enemy, true, false) && base::Distance(enemy->Position(), centre) <= radius)
                found.push_back(enemy);
        }
        return found;
    };
    std::vector<Ref<Enemy>> found;
    const auto expectSame = [&](const char* after) {
        for (int probe = 0; probe < 4; ++probe) {
            const Vec2 centre = place();
            spawner->FindAliveEnemiesWithin(found, centre, 1.f, true);
            ASSERT_EQ(found, walk(centre, 1.f)) << after;
        }
    };

    for (int i = 0; i < 150; ++i) SpawnDummy(place());
    expectSame("the first search");
    for (int round = 0; round < 30; ++round) {
        const auto any = [&] { return Enemies()[random.Range(0, static_cast<int>(Enemies().size()))]; };
        for (int i = 0; i < 10; ++i) any()->SetPosition(place());
        for (int i = 0; i < 6; ++i) registry.DeSpawnEnemy(any());
        for (int i = 0; i < 5; ++i) SpawnDummy(place());
        any()->SetState(Enemy::eEnemyState::DEATH);
        expectSame("moves, leaves and arrivals");
    }
    // Moving what they stand on moves them all; a new wave empties the list behind the registry's back.
    spawner->GetNode()->SetPosition({0.5f, -0.25f});
    expectSame("a move of the field");
    registry.ListAllUnit.clear();
    for (int i = 0; i < 30; ++i) SpawnDummy(place());
    expectSame("a new wave");
    spawner->GetNode()->SetPosition({});
    // Many lives without a search drop the places, and the next search reads them again.
    for (int i = 0; i < 400; ++i) {
        registry.DeSpawnEnemy(Enemies().front());
        SpawnDummy(place())->SetPosition(place());
    }
    expectSame("many lives without a search");
}

TEST_F(WavesTest, SpreadBatchesOverTheDurationThenRest) {
    const double times[] = {0, 0.3, 0.6, 0.9, 3.9, 4.2, 4.5, 7.5, 7.8, 8.1, 11};
    const std::pair<eSpawnType, std::string_view> cases[] = {{eSpawnType::MIX, "AABBAABAABA"},
                                                             {eSpawnType::ORDER, "AAAAABBBBBA"}};
    for (const auto& [order, kinds] : cases) {
        const TWave first{.enemy_group = {kA, kB},
                          .enemy_count = 10,
                          .spawn_batch = 3,
                          .spawn_type = order,
                          .wave_interval = 50,
                          .wave_duration = 9};
        const TWave second{.enemy_group = {kA}, .enemy_count = 1, .wave_interval = 2};
        const auto seen = Watch({.waves = {first, second}}, kinds.size());
        ASSERT_EQ(seen.size(), kinds.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].uid, kinds[i] == 'A' ? kA : kB) << i;
            EXPECT_NEAR(seen[i].seconds, times[i], 0.16) << i;
        }
    }
}

TEST_F(WavesTest, BossesComeOverTheIntervalAndGrowWithStageAndWave) {
    const TWave wave{
        .boss_group = {kA, kB, kA}, .boss_spawn_type = eSpawnType::ORDER, .grow_up = 20, .wave_interval = 6};
    const auto seen = Watch({.hp_up = 50, .waves = {wave}}, 3);
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].seconds, 1 + 2.0 * i, 0.06);
        EXPECT_NEAR(seen[i].health, 1.8, 1e-6);
    }
}

TEST_F(WavesTest, AnUnknownKindIsSkippedAndTheRestStartAboveTheScreen) {
    const auto seen =
        Watch({.waves = {TWave{.enemy_group = {404, kB}, .enemy_weight = {9, 0}, .enemy_count = 20}}}, 20);
    ASSERT_EQ(seen.size(), 20u);
    for (const Ref<Enemy> enemy : Enemies()) {
        EXPECT_GT(enemy->Position().y - enemy->ColliderRadius(), 5);
        EXPECT_LT(std::abs(enemy->Position().x) + enemy->ColliderRadius(), 2.8125f - 0.15f);
    }
}

}  // namespace
}  // namespace game
