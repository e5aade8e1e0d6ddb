#include "game/projectiles/projectile_test.h"
#include "game/projectiles/towers/tower4_missiles.h"
#include "game/projectiles/towers/tower5_missiles.h"
#include "game/projectiles/towers/tower8_missiles.h"

namespace game {
namespace {

using enum eStat;

// The cloud

class Clouds : public ProjectileTest {
protected:
    /// A cloud that lands on the enemy and stays there, ticking for `seconds` every `interval`.
    Ref<Enemy> CloudOver(Vec2 spot, double seconds, double interval) {
        Card(ATK_DURATION, seconds - Hero()->Item(ATK_DURATION));
        Card(DAMAGE_INTERVAL, interval - Hero()->Item(DAMAGE_INTERVAL));
        Card(T_1009_MOVESPEED_PCT, -100);
        const Ref<Enemy> enemy = Post(spot);
        Fire("Tower8_Missile", spot, kUpward, enemy);
        return enemy;
    }
};

TEST_F(Clouds, TickOnLandingAndThenEveryIntervalUntilTheirTimeIsUp) {
    // Counted in single precision, 2 s at 0.2 s are ten ticks; in double there would be eleven.
    const Ref<Enemy> enemy = CloudOver({0, 1}, 2, 0.2);
    AwaitNone("Tower8_Missile");
    EXPECT_NEAR(Hits(enemy, "Tower8_Missile"), 10, kTolerance);
}

TEST_F(Clouds, WithNoIntervalEndOnTimeAfterAHundredTicksASecond) {
    const Ref<Enemy> enemy = CloudOver({0, 1}, 0.5, 0);
    RunFor(0.75 + 0.6);
    EXPECT_EQ(Count("Tower8_Missile"), 1) << "still gliding or ticking";
    AwaitNone("Tower8_Missile");
    EXPECT_NEAR(Hits(enemy, "Tower8_Missile"), 50, 1.01);
}

TEST_F(Clouds, GrowHarderInStepsOfTheirHitsUpToTheCap) {
    ASSERT_EQ(Arg("Tower8_Missile", TOWER8_STACK_SCALE_DIVISOR), 10);
    // Two enemies a tick make a step of ten hits every five ticks, each step worth 0.1, up to 0.3.
    Card(HIT_T_1009_UNKNOWN_PCT, 10, 30);
    const Ref<Enemy> enemy = CloudOver({0, 1}, 10, 0.25);
    Post({0.1f, 1});
    AwaitNone("Tower8_Missile");
    // 40 ticks: five at 1, five at 1.1, five at 1.2 and the other 25 at 1.3.
    EXPECT_NEAR(Hits(enemy, "Tower8_Missile"), 5 * 1 + 5 * 1.1 + 5 * 1.2 + 25 * 1.3, kTolerance);
}

// The web field

using Fields = ProjectileTest;

TEST_F(Fields, LandWithinTheScreenAndTickEveryIntervalForTheirDuration) {
    Card(EXPLOSION_RANGE, 1 - Hero()->Item(EXPLOSION_RANGE));
    Card(DAMAGE_INTERVAL, 0.25 - Hero()->Item(DAMAGE_INTERVAL));
    // The screen ends at x 2.8125, so a field of radius 1 aimed beyond it lands at 1.8125.
    const Ref<Enemy> atTheEdge = Post({1.8125f, 2});
    const Ref<Enemy> beyondItsRim = Post({0.2f, 2});
    const auto field = MissileBase::Spawn<Missile_Tower5>(Missile_Tower5::kTemplate, {0, -3}, kUpward);
    field->Init(Hero(), Vec2{5, 2}, 1.f);
    ASSERT_TRUE(RunUntil([&] { return Lost(atTheEdge) > 0; }));
    EXPECT_NEAR(field->Position().x, 1.8125f, 0.001f);
    EXPECT_NEAR(field->Position().y, 2, 0.001f);

    AwaitNone(Missile_Tower5::kTemplate);
    EXPECT_NEAR(Hits(atTheEdge, Missile_Tower5::kTemplate), 4, kTolerance);
    EXPECT_EQ(Lost(beyondItsRim), 0);
}

// The shell

using Shells = ProjectileTest;

TEST_F(Shells, BurstInAQuarterCircleAheadOfWhereTheyStruck) {
    // The cone is 90 degrees wide and 1.5 long, pointing the shell's way.
    const Ref<Enemy> struck = Post({0, 0});
    const Ref<Enemy> ahead = Post({0.3f, 1});
    const Ref<Enemy> beside = Post({1.3f, -0.5f});
    Fire("Tower6_Missile", {0, -2});
    AwaitNone("Tower6_Missile");
    RunFor(0.1);

    EXPECT_NEAR(Lost(struck), HitOf("Tower6_Missile") + HitOf("Tower6_Missile_5"), 1);
    EXPECT_NEAR(Lost(ahead), HitOf("Tower6_Missile_5"), 1);
    EXPECT_EQ(Lost(beside), 0);
}

// The beam

using Beams = ProjectileTest;

TEST_F(Beams, LetGoOfAnEnemyThatTheyKilledSoItsNextLifeCanBeHeldAgain) {
    Card(ATK_DURATION, 1 - Hero()->Item(ATK_DURATION));
    Card(DAMAGE_INTERVAL, 0.5 - Hero()->Item(DAMAGE_INTERVAL));
    const Ref<Enemy> weak = Post({0, 1}, 1);
    const Ref<Enemy> far = Post({2.4f, 4.5f});
    Fire<Missile_Tower4>(Missile_Tower4::kTemplate, weak->Position(), kUpward, weak)
        ->FireLaser(Vec2{0, -3}, base::kUp, /*isFirst=*/false, 0.f);
    ASSERT_TRUE(RunUntil([&] { return weak->IsDead(); }));
    RunFor(0.05);

    // Before the first beam's next tick, a second looks for the nearest enemy that no beam holds.
    const Ref<Enemy> reborn = Post({0, 1});
    ASSERT_EQ(reborn, weak) << "the pool hands the enemy out again";
    Fire<Missile_Tower4>(Missile_Tower4::kTemplate, {0, -3}, kUpward)
        ->FireLaser(Vec2{0, -3}, base::kUp, /*isFirst=*/false, 0.f);
    RunFor(0.2);
    EXPECT_GT(Lost(reborn), 0);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Beams, TickForTheirDurationStackingOnTheirEnemyUpToTheCap) {
    // One second at a quarter: four ticks. The row's step is 0.2 and the two cards cap the factor at 1 + 0.5:
    // 1.2 + 1.4 + 1.5 + 1.5 = 5.6 plain hits.
    Card(ATK_DURATION, 1 - Hero()->Item(ATK_DURATION));
    Card(DAMAGE_INTERVAL, 0.25 - Hero()->Item(DAMAGE_INTERVAL));
    Card(T_1005_HIT_SAMETARGET_STACK_PCT, 100);
    Card(T_1005_ADD_DAMAGE_STACK_LIMIT, 50);
    const Ref<Enemy> enemy = Post({0, 2});
    Fire<Missile_Tower4>(Missile_Tower4::kTemplate, enemy->Position(), kUpward, enemy)
        ->FireLaser(Vec2{0, -3}, base::kUp, /*isFirst=*/false, 0.f);
    AwaitNone(Missile_Tower4::kTemplate);
    EXPECT_NEAR(Hits(enemy, Missile_Tower4::kTemplate), 1.2 + 1.4 + 1.5 + 1.5, kTolerance);
}

TEST_F(Beams, KeepTheirEnemyWhenTheNoticeOfAnEarlierKillComesLate) {
    Card(ATK_DURATION, 3 - Hero()->Item(ATK_DURATION));
    Card(DAMAGE_INTERVAL, 0.25 - Hero()->Item(DAMAGE_INTERVAL));
    const Ref<Enemy> nearTheHero = Post(Hero()->Position() + Vec2(0, 1));
    const Ref<Enemy> held = Post({0, 3});
    // Stands in for a boss, whose kill is told only when its death animation ends.
    const Ref<Enemy> fallen = Post({1, 3}, 1);
    const auto beam = Fire<Missile_Tower4>(Missile_Tower4::kTemplate, held->Position(), kUpward, held);
    beam->FireLaser(Vec2{0, -3}, base::kUp, /*isFirst=*/false, 0.f);
    RunFor(0.3);
    Strike(fallen, 10);
    beam->Kill(fallen);

    const double before = Lost(held);
    RunFor(1);
    EXPECT_GT(Lost(held), before);
    EXPECT_EQ(Lost(nearTheHero), 0) << "the beam let go of its own enemy";
}

TEST_F(Beams, AShotOfTheTowerLeavesOtherBeamsTheirEnemies) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER4);
    Grant(tower, T_1005_HIT_REFLECT_COUNT_ADD, 2);
    const Vec2 base = tower->Position();
    const Ref<Enemy> nearest = Post(base + Vec2(0, 1));
    const Ref<Enemy> heldByAnother = Post(base + Vec2(0.5f, 1.5f));
    Post(base + Vec2(-0.5f, 1.5f));
    // The hero's beam stands in for one that the third or tenth tower sends.
    Fire<Missile_Tower4>(Missile_Tower4::kTemplate, heldByAnother->Position(), kUpward, heldByAnother)
        ->FireLaser(Vec2{0, -3}, base::kUp, /*isFirst=*/false, 0.f);

    // The main beam takes the nearest, and its branches only the one enemy that nobody holds.
    AwaitOne(Missile_Tower4_2::kTemplate);
    EXPECT_EQ(Count(Missile_Tower4_2::kTemplate), 1);
    RunFor(0.3);
    EXPECT_GT(Lost(nearest), 0);
}

}  // namespace
}  // namespace game
