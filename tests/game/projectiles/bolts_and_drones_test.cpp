#include <algorithm>

#include "game/projectiles/projectile_test.h"
#include "game/projectiles/towers/tower7_missiles.h"
#include "game/projectiles/towers/tower9_missiles.h"

namespace game {
namespace {

using enum eStat;

// The bolt

class Bolts : public ProjectileTest {
protected:
    static constexpr std::string_view kBolt = Missile_Tower7_1::kTemplate;
    static constexpr std::string_view kChain = Missile_Tower7_2::kTemplate;

    /// Darts from the foot of the screen to `column`, one unit up, and sweeps up from there.
    static Ref<Missile_Tower7_1> BoltUp(float column) {
        const auto bolt = Fire<Missile_Tower7_1>(kBolt, {-2.5f, -4.5f});
        bolt->EnterTransit({column, -3.5f});
        return bolt;
    }
};

TEST_F(Bolts, DartHarmlesslyToTheirColumnThenStrikeOnceAllThatTheirWidthTouches) {
    // Twice as wide: the detector's radius of 0.55 becomes 1.1, so an enemy whose body has radius c is touched while
    // its centre is within 1.1 + c of the column.
    Card(T_1008_WIDTH_PCT, 100);
    const Ref<Enemy> underTheDart = Post({-1, -4});
    const Ref<Enemy> inTheColumn = Post({1.5f, -1});
    const float reach = 1.1f + inTheColumn->ColliderRadius();
    const Ref<Enemy> justInside = Post({1.5f - reach + 0.05f, 1});
    const Ref<Enemy> justOutside = Post({1.5f - reach - 0.05f, 3});

    const auto bolt = BoltUp(1.5f);
    EXPECT_FLOAT_EQ(bolt->EffectiveDetectorRadius(), 1.1f);
    ASSERT_TRUE(RunUntil([&] { return bolt->Position() == Vec2(1.5f, -3.5f); }));
    EXPECT_EQ(Lost(underTheDart), 0);
    AwaitNone(kBolt);

    EXPECT_NEAR(Hits(inTheColumn, kBolt), 1, kTolerance);
    EXPECT_NEAR(Hits(justInside, kBolt), 1, kTolerance);
    EXPECT_EQ(Lost(justOutside), 0);
    EXPECT_EQ(Lost(underTheDart), 0);
}

TEST_F(Bolts, ThatTurnBackStrikeEachEnemyOnceMoreOnTheWayDown) {
    Card(T_1008_TURN_BACK, 100);
    const Ref<Enemy> low = Post({0, -1});
    const Ref<Enemy> high = Post({0, 3});
    BoltUp(0);
    AwaitNone(kBolt);
    EXPECT_NEAR(Hits(low, kBolt), 2, kTolerance);
    EXPECT_NEAR(Hits(high, kBolt), 2, kTolerance);
}

TEST_F(Bolts, SendAChainThatJumpsBetweenEnemiesAndStrikesHarderByItsCard) {
    // One chain of three hits at 1.5 each. With two enemies it strikes one, the other, then the first again.
    Card(T_1008_CHAIN_LIGHTNING_ADD, 1);
    Card(T_1008_CHAIN_LIGHTNING_SHOT_ATTACK_COUNT, 3);
    Card(T_1008_CHAIN_LIGHTNING_DMG_PCT, 50);
    const Ref<Enemy> struck = Post({0, 0});
    const Ref<Enemy> aside = Post({2, 1});
    BoltUp(0);
    AwaitNone(kBolt);
    AwaitNone(kChain);

    // The bolt strikes only the first; the rest is the chain's.
    const double chainHits = (Lost(struck) - HitOf(kBolt) + Lost(aside)) / HitOf(kChain);
    EXPECT_NEAR(chainHits, 3 * 1.5, kTolerance);
    EXPECT_GT(Lost(aside), 0);
}

// The drone

class Drones : public ProjectileTest {
protected:
    static constexpr std::string_view kDrone = Missile_Tower9_1::kTemplate;
    static constexpr std::string_view kBullet = Missile_Tower9_2::kTemplate;

    void SetUp() override {
        ProjectileTest::SetUp();
        Card(ATK_COUNT, 3 - Hero()->Item(ATK_COUNT));
    }
};

TEST_F(Drones, HangBelowTheirTargetAndFireAFanAcrossTheirAim) {
    // The template hangs a drone 1.15 below its enemy, swinging up to 45 degrees either way, and spaces its bullets
    // 0.14 apart: two more bullets make a fan at -0.14, 0 and +0.14 across the aim.
    Card(T_1010_SHOT_COUNT_ADD, 2);
    const Ref<Enemy> target = Post({0, 2});
    const auto drone = Fire<Missile_Tower9_1>(kDrone, {0, -1}, kUpward, target);
    ASSERT_TRUE(RunUntil([&] { return Count(kBullet) > 0; }));

    const Vec2 hang = drone->Position() - target->Position();
    EXPECT_NEAR(base::Length(hang), 1.15f, 0.01f);
    EXPECT_LE(std::abs(base::DeltaAngle(180, base::HeadingOf(hang))), 45.01f);

    const Vec2 aim = base::Normalized(-hang);
    std::vector<float> across;
    for (const Ref<Node> bullet : Projectiles(kBullet)) {
        across.push_back(base::Dot(bullet->Position() - drone->Position(), base::Perpendicular(aim)));
    }
    ASSERT_EQ(across.size(), 3u);
    std::ranges::sort(across);
    EXPECT_NEAR(across[1] - across[0], 0.14f, 0.001f);
    EXPECT_NEAR(across[2] - across[1], 0.14f, 0.001f);
}

TEST_F(Drones, GrowAngrierWithEachVolleyAndHarderWithTheirFormUntilTheirVolleysAreSpent) {
    // Each volley adds 10 % for those after it, and the first makes it a second form, whose bullets do 40 % more:
    // 1 x 1 + 1.1 x 1.4 + 1.2 x 1.4 = 4.22 bullets' worth in three volleys.
    Card(T_1010_ATTACK_STACK_DMG_PCT, 10);
    Card(T_1010_EVOLVE_CHANCE, 200);
    const Ref<Enemy> target = Post({0, 2});
    Fire<Missile_Tower9_1>(kDrone, {0, -1}, kUpward, target);
    AwaitNone(kDrone);
    AwaitNone(kBullet);
    EXPECT_NEAR(Hits(target, kBullet), 1 + 1.1 * 1.4 + 1.2 * 1.4, kTolerance);
}

}  // namespace
}  // namespace game
