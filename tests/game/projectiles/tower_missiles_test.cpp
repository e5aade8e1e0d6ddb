/*
 * Fires the projectiles of the towers by hand, with the hero as their caster, and checks where
 * they go, whom they hit and what they leave behind. Each group grants the cards it needs, posts
 * enemies on the expected path, and steps the battle until the projectiles have appeared or ended.
 * Losses are divided by the plain hit of a template, so a result such as 1.5 reads directly as one
 * hit plus a card's 50 percent. Lasers and Wells also fix the damage interval in SetUp, on which
 * their counts of ticks rest. Several tests depend on pooling, where a finished object is handed
 * out again for a new life.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "game/battle_ui/camera_manager.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/projectile_test.h"
#include "game/projectiles/towers/tower2_missiles.h"
#include "game/projectiles/towers/tower3_missiles.h"

namespace game {
namespace {

using enum eStat;

// The missile must have a CircleDetector in its tree, and the first one found is the one measured.
float RadiusOf(Ref<Node> missile) {
    return missile->GetComponentInChildren<CircleDetector>()->radius;
}

// Blades

using Blades = ProjectileTest;

// Two blades from the count and one certain bonus make three, 30 degrees apart and centred on the
// old heading.
TEST_F(Blades, SplitIntoAFanThatSparesTheEnemyThatSplitThem) {
    Card(T_1002_PENETRATE_SPLIT_COUNT, 2);
    Card(T_1002_SPLIT_SPREAD_ANGLE, 30);
    Card(T_1002_BONUS_SPLIT_RATE, 100);
    Card(T_1002_BONUS_SPLIT_COUNT, 1);
    const Ref<Enemy> enemy = Post({0, 1});
    Fire("Tower1_Missile", {0, -1});
    AwaitNone("Tower1_Missile");

    std::vector<int> headings;
    for (const auto& blade : Projectiles("Tower1_Missile_1")) {
        // Brings the angle into the signed range, so that a blade turned to 330 counts as -30 and
        // sorts before 0.
        headings.push_back(base::RoundToInt(base::DeltaAngle(0, blade->Rotation())));
    }
    std::sort(headings.begin(), headings.end());
    EXPECT_EQ(headings, (std::vector{-30, 0, 30}));
    AwaitNone("Tower1_Missile_1");
    // The new blades start on the enemy that split the first one, yet it has lost one hit only.
    EXPECT_NEAR(Hits(enemy, "Tower1_Missile"), 1, kTolerance);
}

TEST_F(Blades, HitTheHealthyHarderUpToTheCap) {
    Card(T_1002_WEAKNESS_STRIKE_MAX_PCT, 140);
    // The factors fit 0.5 plus the share of health left, held between 1 and the card's 1.4: full
    // health would give 1.5 and is cut to 1.4, 0.75 gives 1.25, and 0.4 would give 0.9 and counts
    // as 1.
    const std::pair<double, double> cases[] = {{1, 1.4}, {0.75, 1.25}, {0.4, 1}};
    const Ref<Enemy> enemy = Post({0, 1});
    for (const auto& [share, factor] : cases) {
        enemy->SetHealth(kTough * share);
        Fire("Tower1_Missile", {0, -1});
        AwaitNone("Tower1_Missile");
        // Measured from the health set above and not from the maximum, which is why Hits does not
        // serve here.
        EXPECT_NEAR((kTough * share - enemy->Health()) / HitOf("Tower1_Missile"), factor, kTolerance);
    }
}

// A blade has no pierce of its own here. The first two kills each earn one, the third kill is past
// the cap of 2 and ends the blade, and so one of the four enemies is left.
TEST_F(Blades, GainPierceFromKillsUpToTheCapAndCallTheDoomLaserWhereTheyKilled) {
    Card(T_1002_KILL_PENETRATE_ADD, 1, 2);
    Card(T_1002_HIT_SPAWN_DOOM_LASER_PCT, 100);
    for (const float y : {-1.f, 0.5f, 2.f, 3.5f}) Post({0, y}, 1);
    Fire("Tower1_Missile", {0, -2});
    AwaitOne("Tower3_Missile_3");
    // The first kill was at (0, -1), and the laser starts there although the blade flies on.
    EXPECT_EQ(Projectiles("Tower3_Missile_3")[0]->Position(), Vec2(0, -1));
    AwaitNone("Tower1_Missile");
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(Blades, BurstHarderWithEachEarlierCut) {
    Card(T_1002_MISSILE_PENETRATION_ADD, 2);
    Card(T_1002_APPLY_EXPLOSION, 1);
    Card(T_1002_EXPLOSION_DMG_PER_PENETRATE_PCT, 50);
    const Ref<Enemy> column[] = {Post({0, -1}), Post({0, 1.25f}), Post({0, 3.5f})};
    Fire("Tower1_Missile", {0, -2});
    AwaitNone("Tower1_Missile");

    double factor = 1;
    for (const auto& enemy : column) {
        // Taking off the cut itself leaves the blast: 1, then 1.5, then 2 blast hits, half a hit
        // more for each enemy cut before. The enemies stand 2.25 apart so that each takes its own
        // blast alone.
        EXPECT_NEAR((Lost(enemy) - HitOf("Tower1_Missile")) / HitOf("Tower1_Missile_3"), factor, kTolerance);
        factor += 0.5;
    }
}

// Poison missiles

using PoisonMissiles = ProjectileTest;

TEST_F(PoisonMissiles, AnOuterOneBowsToItsSideAndArrivesOnTime) {
    Card(T_1003_IMPACT_DMG_PCT, 50);
    Card(T_1003_MISSILE_ADD_DMG, 1, 30);
    Card(T_1003_EXPLOSION_DMG_PCT, 100);
    const Ref<Enemy> enemy = Post({0, 2});
    const Ref<Missile_Tower2> missile = MissileBase::Spawn<Missile_Tower2>("Tower2_Missile", {0, -2});
    // The arc has to be set between Spawn and Init, so this test cannot use Fire, which does both
    // at once.
    missile->SetArcParams(1, 1);
    missile->Init(Hero(), enemy);

    const double start = Time::Now();
    float leftmost = 0;
    // The condition also samples the flight each time it is asked. Start and target share x 0, so
    // any way to the left comes from the arc.
    RunUntil([&] {
        leftmost = std::min(leftmost, missile->Position().x);
        return Lost(enemy) > 0;
    });
    // The curve reaches half as far out as its control point, which is at 4.5, give or take 0.3.
    EXPECT_NEAR(leftmost, -2.25, 0.16);
    EXPECT_NEAR(Time::Now() - start, 1.35, 0.04);
    AwaitNone("Tower2_Missile_3");
    // The impact is 1 + 0.5 + 0.3 from the first two cards, and what remains is the blast, doubled
    // by its 100 percent.
    EXPECT_NEAR((Lost(enemy) - 1.8 * HitOf("Tower2_Missile")) / HitOf("Tower2_Missile_3"), 2, kTolerance);
}

TEST_F(PoisonMissiles, StrikeAndSetAlightEachEnemyOnTheirWayOnce) {
    Card(T_1003_APPLY_PATH_IMPACT, 1);
    Card(T_1003_FIRE_TRANSITION, 1);
    // Made from the far end, so that the flight meets them in the opposite order to their making, and each lies within
    // reach of the flight for many frames.
    std::vector<Ref<Enemy>> onTheWay;
    for (const float y : {3.f, 2.5f, 2.f, 1.5f, 1.f}) onTheWay.push_back(Post({0.2f, y}));
    // The target stands beyond the five, so they lose health only to a missile that was never
    // aimed at them.
    Fire("Tower2_Missile", {0, -2}, kUpward, Post({0, 6}));
    AwaitNone("Tower2_Missile");
    for (const Ref<Enemy>& enemy : onTheWay) {
        // One strike, and a fifth of a hit that the burning has taken by the end of the flight.
        EXPECT_NEAR(Hits(enemy, "Tower2_Missile"), 1.2, kTolerance) << enemy->Position().y;
        EXPECT_TRUE(enemy->BuffModule().HasBuff(eBuff::BURN)) << enemy->Position().y;
    }
}

TEST_F(PoisonMissiles, AKillScattersSmallOnesThatFindAnotherEnemy) {
    Card(T_1003_MISSILE_KILL_ADD, 3);
    Card(T_1003_HIT_CHILDMISSILE_ADD_CHANCE_PCT, 100);
    const Ref<Enemy> other = Post({2, 3});
    Fire("Tower2_Missile", {0, -2}, kUpward, Post({-1, 1}, 1));
    AwaitOne("Tower2_Missile_1");
    // The blast belongs to the killing hit, so it lies where the target with 1 health stood.
    EXPECT_EQ(Projectiles("Tower2_Missile_3").at(0)->Position(), Vec2(-1, 1));

    AwaitNone("Tower2_Missile_1");
    EXPECT_NEAR(Hits(other, "Tower2_Missile_1"), 6, kTolerance) << "three, and one clone of each";
}

TEST_F(PoisonMissiles, TakeAnotherTargetOrGiveUp) {
    const Ref<Enemy> first = Post({-1, 1});
    const Ref<Enemy> second = Post({2, 3});
    Fire("Tower2_Missile", {0, -2}, kUpward, first);
    // The target dies while the missile is still in flight, and the missile has to turn to the
    // second enemy.
    Strike(first, kTough * 2);
    AwaitNone("Tower2_Missile");
    EXPECT_GT(Lost(second), 0);

    Strike(second, kTough * 2);
    // With nobody left and no target given, the missile must go by itself within a few frames.
    Fire("Tower2_Missile", {0, -2});
    RunFor(0.1);
    EXPECT_EQ(Count("Tower2_Missile"), 0);
}

TEST_F(PoisonMissiles, AGroundSetOffByAHitOfAnotherLetsTheOtherFinishOnItsOwnTargets) {
    const Ref<Enemy> shared = Post({0, 1});
    const Ref<Enemy> right = Post({1, 1});
    const Ref<Enemy> left = Post({-1, 1});
    const auto outer = Fire<Missile_Tower2_2>("Tower2_Missile_2", {0.5f, 1});
    const auto inner = Fire<Missile_Tower2_2>("Tower2_Missile_2", {-0.5f, 1});
    // The first hit on the enemy in the middle sets off the left ground before the right one has reached its second
    // target.
    const auto innerStrikes = std::make_shared<int>(0);
    // The count goes up on every hit on the shared enemy, and only the first one starts the inner
    // ground. Without that test the inner ground's own hit would start it again, and so on without
    // end.
    shared->OnHit.AddListener(inner.Get(), [inner, innerStrikes] {
        if ((*innerStrikes)++ == 0) inner->Attack({});
    });
    outer->Attack({});
    // One hit by the outer ground and, nested inside it, one by the inner ground.
    EXPECT_EQ(*innerStrikes, 2);
    EXPECT_NEAR(Hits(shared, "Tower2_Missile_2"), 2, kTolerance);
    // A target list common to both grounds would be overwritten by the nested attack, and the
    // outer ground would then miss this enemy.
    EXPECT_NEAR(Hits(right, "Tower2_Missile_2"), 1, kTolerance);
    EXPECT_NEAR(Hits(left, "Tower2_Missile_2"), 1, kTolerance);
}

// Lasers

class Lasers : public ProjectileTest {
protected:
    // The base SetUp comes first, because it starts the field and the hero that the cards are
    // granted to.
    void SetUp() override {
        ProjectileTest::SetUp();
        Card(DAMAGE_INTERVAL, 0.5);
        Card(EXPLOSION_RANGE, 0.2);
    }

    /// For two seconds: four strikes.
    static Ref<ChainLaser> Shine(std::string_view name, Vec2 from, Vec2 direction) {
        // ChainLaser has an Init of its own that takes the duration, so it is not started through
        // Fire. FireLaser then lays the beam from the start point along the direction.
        const Ref<ChainLaser> laser = MissileBase::Spawn<ChainLaser>(name, from);
        laser->Init(Hero(), 2, {});
        laser->FireLaser(from, direction, 0);
        return laser;
    }
};

TEST_F(Lasers, StrikeAlongTheirWholeLengthFromTheFirstFrame) {
    const Ref<Enemy> beside = Post({1.5f, 2});
    const Ref<Enemy> inside = Post({0, 4});
    for (const std::string_view name : {"Tower3_Missile", "Tower3_Missile_2"}) {
        // Both beams use the same enemy, so its loss has to start again from zero.
        inside->ResetHealth(kTough);
        Shine(name, {0, -3}, base::kUp);
        // No time has passed since the beam was fired, so this first strike has already reached an
        // enemy 7 away.
        EXPECT_NEAR(Hits(inside, name), 1, kTolerance) << name;
        AwaitNone(name);
        EXPECT_NEAR(Hits(inside, name), 4, kTolerance) << name;
    }
    EXPECT_EQ(Lost(beside), 0);
}

TEST_F(Lasers, ReflectAsOftenAsTheCardSaysHarderEachTimeAndEndTogether) {
    Card(T_1004_MAIN_LASER_REFLECT_ADD, 2);
    Card(T_1004_REFLECT_ATK_PCT, 20);
    // Rising 1 in 3, it crosses the middle once after each wall.
    const float rise = CameraManager::screenRigthEdgeX() * 2 / 3;
    // To the wall and back to the middle the beam covers twice the half width, and at 1 in 3 it
    // rises two thirds of that width. The first two enemies stand where the two reflections cross,
    // and the third where only a third reflection could.
    const Ref<Enemy> first = Post({0, -2 + rise});
    const Ref<Enemy> second = Post({0, -2 + 2 * rise});
    const Ref<Enemy> third = Post({0, -2 + 3 * rise});
    Shine("Tower3_Missile", {0, -2}, {3, 1});
    AwaitNone("Tower3_Missile");

    // Each reflection strikes four times like the main beam, at 20 percent more per reflection:
    // 1.2, then 1.4.
    EXPECT_NEAR(Hits(first, "Tower3_Missile_5"), 4 * 1.2, kTolerance);
    EXPECT_NEAR(Hits(second, "Tower3_Missile_5"), 4 * 1.4, kTolerance);
    EXPECT_EQ(Lost(third), 0);
    EXPECT_EQ(Count("Tower3_Missile_5"), 0);
}

TEST_F(Lasers, AReflectionStopsOnTheDome) {
    Card(T_1004_SUB_LASER_REFLECT_ADD, 1);
    Shine("Tower3_Missile_2", {0, -3}, base::kUp);
    AwaitOne("Tower3_Missile_6");
    const Ref<ChainLaser> reflection = Projectiles("Tower3_Missile_6")[0]->GetComponent<ChainLaser>();
    EXPECT_NEAR(reflection->Position().y, CameraManager::screenTopEdgeY(), 0.02);
    // Thrown straight back down from the top edge, the beam ends at the height of the dome under x
    // 0.
    EXPECT_NEAR(reflection->CurrentEndPoint().y, Battle()->GetYOnDome(0), 0.02);
}

TEST_F(Lasers, LeaveAloneABlastOfTheirsThatAnotherHasReused) {
    Card(T_1004_HIT_HASBURN_EXPLOSION_2, 100);
    const Ref<Enemy> enemy = Post({0, 1});
    const Ref<ChainLaser> laser = Shine("Tower3_Missile", {0, -3}, base::kUp);
    const Ref<Node> blast = Projectiles("Tower3_Missile_3").at(0);
    // Out of the beam, the enemy causes no further blasts, so the first one can end and return to
    // the pool.
    enemy->SetPosition({2, 1});
    AwaitNone("Tower3_Missile_3");
    RunFor(0.1);

    // The pool must hand out the very same node. Otherwise the last check would hold even if the
    // laser ended its old blasts blindly.
    ASSERT_EQ(Fire("Tower3_Missile_3", {-2, 3})->GetNode(), blast.Get());
    laser->DespawnSelf();
    EXPECT_TRUE(blast->IsSpawned());
}

TEST_F(Lasers, ASweepStrikesWhatIsWithinItsArcOnceEachWay) {
    // The long interval keeps the damage tick from striking twice in one pass, so the two hits are
    // one on the way out and one on the way back.
    Card(DAMAGE_INTERVAL, 9);
    const Ref<Enemy> within = Post({0, 3});
    // Seen from the beam's foot at (0, -3) this enemy is about 39 degrees off straight up, and the
    // other is right above it.
    const Ref<Enemy> outside = Post({2.4f, 0});
    Fire<Missile_Tower3_1>("Tower3_Missile_1", {0, -3})->FireLaser({0, -3}, 2, 2, true);
    AwaitNone("Tower3_Missile_1");
    EXPECT_NEAR(Hits(within, "Tower3_Missile_1"), 2, kTolerance);
    EXPECT_EQ(Lost(outside), 0);
}

// The railgun

using Railgun = ProjectileTest;

// The chances stand at 100 or more, so no roll decides the number of hops. The hits are worth 1,
// 1.5, 2 and 2.5, and the two enemies take turns: 3 for the left one and 4 for the right one.
TEST_F(Railgun, HopsUntilItsBouncesAreSpentGrowingWithEach) {
    Card(T_1011_RAILGUN_BOUNCE_COUNT, 1);
    Card(T_1011_RAILGUN_BOUNCE_CHANCE_BASE, 101);
    Card(T_1011_RAILGUN_BOUNCE_CHANCE_DECAY, -101);
    Card(T_1011_BOUNCE_ADD_CHANCE, 100);
    Card(T_1011_RAILGUN_BOUNCE_DMG_PCT, 50);
    const Ref<Enemy> left = Post({-2, 2});
    const Ref<Enemy> right = Post({2, 2});
    Fire("Tower10_Missile", {0, -3}, kUpward, left);
    AwaitNone("Tower10_Missile");

    // One hop from the budget, one extra and one last: four hits, in turn.
    EXPECT_NEAR(Hits(left, "Tower10_Missile_1"), 1 + 2, kTolerance);
    EXPECT_NEAR(Hits(right, "Tower10_Missile_1"), 1.5 + 2.5, kTolerance);
}

// The neighbours are 2 away from the target and the distant enemy 3, with a range of 2.5. Five
// bolts for two neighbours still hit each of them once, so the spare ones do not double up.
TEST_F(Railgun, BoltsGoToDifferentNeighboursAndKillsRaiseAStorm) {
    Card(T_1011_RAILGUN_CHAIN_BOLT_COUNT, 5);
    Card(T_1011_RAILGUN_CHAIN_RANGE, 2.5);
    Card(T_1011_RAILGUN_KILL_THUNDERSTORM, 1);
    const Ref<Enemy> neighbours[] = {Post({-2, 1}), Post({2, 1})};
    const Ref<Enemy> distant = Post({0, 4});
    Fire("Tower10_Missile", {0, -3}, kUpward, Post({0, 1}, 1));
    AwaitOne("Tower10_Missile_3");
    EXPECT_EQ(Count("Tower10_Missile_4"), 1);
    AwaitNone("Tower10_Missile_3");

    for (const auto& enemy : neighbours) EXPECT_NEAR(Hits(enemy, "Tower10_Missile_3"), 1, kTolerance);
    EXPECT_EQ(Lost(distant), 0);
}

// Gravity wells

class Wells : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        Card(DAMAGE_INTERVAL, 0.5);
    }

    /// Fires a well over the enemy, and waits until the wormhole holds it.
    void OpenWormholeOn(Ref<Enemy> enemy) {
        Card(T_1012_GRAVITY_WORMHOLE, 3);
        Fire("Tower11_Missile", enemy->Position());
        // Immunity to pulls marks an enemy that the wormhole holds. The enemy must come from
        // SpawnDummy, since a posted one is immune from the start and would end this wait at once.
        ASSERT_TRUE(RunUntil([&] { return enemy->IsForcedMoveImmune(eForcedMove::Pull); }));
    }
};

TEST_F(Wells, GrowInEqualStepsAndEndOnceAtTheEdge) {
    Card(T_1012_GRAVITY_EXTEND_INTERVAL, 0.5);
    Card(T_1012_GRAVITY_EXTEND_PCT, 25);
    Card(T_1012_BLACKHOLE_COUNT, 1);
    const Ref<MissileBase> well = Fire("Tower11_Missile", {0, 2.5f});
    RunFor(0.7);
    // A card taken in flight is for the next well.
    Card(T_1012_GRAVITY_EXTEND_PCT, 25);
    RunFor(0.5);
    // After 1.2 seconds two steps have passed, each 25 percent of the first radius: 1.5 times,
    // where compounding would give 1.5625.
    EXPECT_FLOAT_EQ(RadiusOf(well->GetNode()), 1.5f * Arg("Tower11_Missile", TOWER11_DETECT_RANGE));

    AwaitOne("Tower11_Missile_1");
    EXPECT_EQ(well->Position().y, CameraManager::screenTopEdgeY());
    AwaitNone("Tower11_Missile");
    ASSERT_EQ(Count("Tower11_Missile_1"), 1);
    const Ref<Node> hole = Projectiles("Tower11_Missile_1")[0];
    // The hole's centre is moved down by its radius, so that its rim touches the top of the screen
    // and none of it is cut off.
    EXPECT_FLOAT_EQ(hole->Position().y, CameraManager::screenTopEdgeY() - RadiusOf(hole));
}

TEST_F(Wells, ABlackHoleDragsEnemiesInAndTicksSixTimes) {
    Card(T_1012_BLACKHOLE_DMG_PCT, 50);
    // The posted enemy cannot be dragged and takes the ticks where it stands, while the loose one
    // shows the pull.
    const Ref<Enemy> anchored = Post({-0.8f, 1});
    const Ref<Enemy> loose = SpawnDummy({0.9f, 1});
    Fire("Tower11_Missile_1", {0, 1});
    RunFor(2);
    EXPECT_LT(base::Distance(loose->Position(), {0, 1}), 0.2f);
    AwaitNone("Tower11_Missile_1");
    EXPECT_NEAR(Hits(anchored, "Tower11_Missile_1"), 6 * 1.5, kTolerance);
}

TEST_F(Wells, AWormholeSendsAnEnemyToWhereTheWellEnded) {
    const Ref<Enemy> enemy = SpawnDummy({0, 0});
    OpenWormholeOn(enemy);
    ASSERT_TRUE(RunUntil([&] { return enemy->IsTeleporting(); }));
    // Read during the passage, because the exit is gone again once the wormhole has closed.
    const Vec2 exit = Projectiles("Tower11_Missile_4").at(0)->Position();
    ASSERT_TRUE(RunUntil([&] { return !enemy->IsTeleporting(); }));

    EXPECT_LE(enemy->Position().y, exit.y);
    EXPECT_LT(base::Distance(enemy->Position(), exit), 1.05f);
    // Whatever the passage does to its size must be undone on arrival.
    EXPECT_EQ(enemy->GetNode()->LocalScale(), enemy->OriginalScale());
    AwaitNone("Tower11_Missile_3");
    EXPECT_EQ(Count("Tower11_Missile_4"), 0);
}

TEST_F(Wells, AWormholeDoesNotMoveTheNextLifeOfAnEnemyThatDiedInIt) {
    const Ref<Enemy> enemy = SpawnDummy({0, 0});
    OpenWormholeOn(enemy);
    ASSERT_TRUE(RunUntil([&] { return enemy->IsTeleporting(); }));
    Strike(enemy, kTough * 2);
    RunFor(0.02);

    const Ref<Enemy> reborn = SpawnDummy({2.2f, -1});
    // The test means something only if the pool returns the same object, which the wormhole may
    // still know from its last life.
    ASSERT_EQ(reborn, enemy);
    const Vec2 size = reborn->GetNode()->LocalScale();
    RunFor(2);
    EXPECT_EQ(reborn->Position(), Vec2(2.2f, -1));
    EXPECT_EQ(reborn->GetNode()->LocalScale(), size);
}

// Shared projectiles

using FloatingMine = ProjectileTest;

TEST_F(FloatingMine, IgnitesAllInItsReachOrRunsOut) {
    Fire("Tower6_Missile_2", {0, 1});
    // With no enemy near, the mine has to end by itself.
    AwaitNone("Tower6_Missile_2");

    Card(T_1007_IGNITE_MAXHP_RATE, 1);
    Card(T_1007_FLOATMINE_DMG_PCT, 50);
    const Ref<Enemy> pair[] = {Post({-0.4f, 1}), Post({0.4f, 1})};
    Fire("Tower6_Missile_2", {0, 1});
    // The mine does not go off in the moment it is laid, even with enemies already in reach.
    EXPECT_EQ(Lost(pair[0]), 0);
    AwaitNone("Tower6_Missile_2");
    for (const auto& enemy : pair) {
        // One hit plus the card's 50 percent, read as soon as the mine is gone, before burning has
        // taken a noticeable share.
        EXPECT_NEAR(Hits(enemy, "Tower6_Missile_2"), 1.5, kTolerance);
        EXPECT_TRUE(enemy->BuffModule().HasBuff(eBuff::BURN));
    }
}

}  // namespace
}  // namespace game
