/*
 * Checks the detectors, the hero's bullets and the dome's missiles against enemies posted at known
 * spots on an empty field. A damage test grants its cards before it fires, steps the battle until
 * the projectiles it waits for appear or are gone, and then reads what the enemies have lost.
 * Those losses are compared as multiples of a template's plain hit, so the expected numbers follow
 * from the cards alone. The suite names are aliases of one fixture, except DeferredKills, which
 * adds a scenario of its own.
 */
#include "engine/scene/templates.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/dome_hero/dome_missiles.h"
#include "game/projectiles/missile_skin.h"
#include "game/projectiles/projectile_test.h"

namespace game {
namespace {

using enum eStat;
using Detectors = ProjectileTest;
using HeroBullets = ProjectileTest;
using DomeMissiles = ProjectileTest;

TEST_F(Detectors, EachShapeFindsWhatItTouchesAndStealthHides) {
    const Ref<Enemy> right = Post({2, 0});
    const Ref<Enemy> above = Post({0, 2});
    const Ref<Node> node = Node::Create("Detectors");
    using Found = std::vector<Ref<Enemy>>;

    const Ref<CircleDetector> circle = node->AddComponent<CircleDetector>();
    circle->SetPrimaryRange(1);
    // Both enemies stand 2 away, so a radius of 1 finds neither, and asking with 2 finds both.
    EXPECT_EQ(circle->Detect<Enemy>(), Found{});
    EXPECT_EQ(circle->Detect<Enemy>(2).size(), 2u);

    const Ref<ConeDetector> cone = node->AddComponent<ConeDetector>();
    const Ref<BoxDetector> box = node->AddComponent<BoxDetector>();
    box->boxSize = {0.2f, 5};
    EXPECT_EQ(cone->Detect<Enemy>(), Found{right});
    EXPECT_EQ(box->Detect<Enemy>(), Found{above});
    // The cone looks along its own x axis, while the thin box is long in y and reaches both ways,
    // so a quarter turn swaps which enemy each of them finds.
    node->SetRotation(90);
    EXPECT_EQ(cone->Detect<Enemy>(), Found{above});
    EXPECT_EQ(box->Detect<Enemy>(), Found{right});

    // Its centre is 47 degrees off the axis, but its body reaches in.
    node->SetRotation(47);
    EXPECT_EQ(cone->Detect<Enemy>().size(), 2u);

    above->ApplyStealthBuff(true);
    EXPECT_EQ(cone->Detect<Enemy>(), Found{right});
    // The second argument brings stealthed enemies back in.
    EXPECT_EQ(cone->Detect<Enemy>(1, true).size(), 2u);
}

TEST_F(Detectors, FindACrowdInTheOrderOfItsCollidersAndEachEnemyOnce) {
    std::vector<Ref<Enemy>> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(Post({0.1f * static_cast<float>(i % 8), 0.1f * static_cast<float>(i / 8)}));
        const Ref<Node> part = Node::Create("Part");
        part->SetLayer("Enemy");
        part->SetParent(crowd.back()->GetNode());
        part->AddComponent<engine::CircleCollider>()->SetRadius(0.1f);
    }
    const Ref<Node> node = Node::Create("Detector");
    node->SetPosition({0.35f, 0.2f});
    const Ref<CircleDetector> circle = node->AddComponent<CircleDetector>();
    circle->SetPrimaryRange(2);
    engine::Physics::Colliders colliders;
    engine::Physics::OverlapCircle(node->Position(), 2, circle->enemyLayer, colliders);
    // Each enemy must show up with two colliders here, or the check below would not prove that
    // Detect drops the repeats.
    ASSERT_EQ(colliders.size(), 2 * crowd.size());
    // Colliders are found in the order they were made, and each enemy's own comes before its part's.
    EXPECT_EQ(circle->Detect<Enemy>(), crowd);
}

TEST_F(HeroBullets, EndAtTheHitAfterTheirLastPierce) {
    Card(T_1001_BULLET_PEN_DMG, 1, 20);
    Card(T_1001_APPLY_SHAKE_MISSILE, 50);
    const Ref<Enemy> column[] = {Post({0, 0}), Post({0, 1.5f}), Post({0, 3})};
    Fire("Hero_Missile", {0, -2});
    AwaitNone("Hero_Missile");

    EXPECT_NEAR(Hits(column[0], "Hero_Missile"), 1.2 * 1.5, kTolerance);
    EXPECT_NEAR(Hits(column[1], "Hero_Missile"), 1.2 * 1.5, kTolerance);
    EXPECT_EQ(Lost(column[2]), 0);
}

// Nine spare pierces keep the enemy from stopping the bullet. It passes once on the way out and
// once after each of two bounces, which makes three hits.
TEST_F(HeroBullets, StrikeAgainAfterEachBounceUntilNoneIsLeft) {
    Card(T_1001_MISSILE_PENETRATION_ADD, 9);
    Card(T_1001_REFLECTION, 2);
    const Ref<Enemy> enemy = Post({0, 1});
    Fire("Hero_Missile", {-2, 1}, kRightward);
    AwaitNone("Hero_Missile");
    EXPECT_NEAR(Hits(enemy, "Hero_Missile"), 3, kTolerance);
}

TEST_F(HeroBullets, LeaveTheirStormAndExplosionWhereTheEnemyFell) {
    Card(T_1001_PULSE_LIGHTNING_STORM_RATE, 100);
    Card(T_1001_APPLY_EXPLOSION, 1);
    Card(T_1001_EXPLOSION_RATE, 100);
    Card(T_1001_EXPLOSION_RANGE, -50);
    Post({1, 2}, 1);
    Fire("Hero_Missile", {1, 0});
    AwaitOne("Tower7_Missile_3");

    // The storm stands exactly on the spot of the enemy, not where the bullet touched its edge.
    EXPECT_EQ(Projectiles("Tower7_Missile_3")[0]->Position(), Vec2(1, 2));
    // Even with -50 on its range, the blast keeps its base radius.
    EXPECT_EQ(Projectiles("Hero_Missile_1").at(0)->GetComponentInChildren<CircleDetector>()->radius,
              Arg("Hero_Missile_1", HERO_EXPLOSION_BASE_RADIUS));
}

class DeferredKills : public ProjectileTest {
protected:
    /// Kills an asteroid, whose death plays before it counts, with a bullet that calls a storm on each kill. Returns
    /// the storms that have come once the death is over.
    int StormsAfterADeathClip(bool reusesTheBullet) {
        constexpr int kAsteroid = 14001;
        Card(T_1001_PULSE_LIGHTNING_STORM_RATE, 100);
        const Ref<Enemy> asteroid = Spawn(kAsteroid, {1, 2}, 1);
        const Ref<MissileBase> bullet = Fire("Hero_Missile", {1, 0});
        // The asteroid is dead as soon as the hit lands but stays active until its death clip
        // ends, which is the gap this scenario needs.
        EXPECT_TRUE(RunUntil([&] { return asteroid->IsDead() && Count("Hero_Missile") == 0; }));
        RunFor(0.1);
        // Shots down and away from everything, until the pool gives that bullet out again.
        for (int shot = 0; reusesTheBullet && shot < 50 && !bullet->GetNode()->IsSpawned(); ++shot)
            Fire("Hero_Missile", {-2, -4.5f}, 180.f);
        // Guards both cases: the bullet must still be out of use in one and in flight again in the
        // other, or the count of storms would prove nothing.
        EXPECT_EQ(bullet->GetNode()->IsSpawned(), reusesTheBullet);
        EXPECT_TRUE(RunUntil([&] { return !asteroid->IsActiveSelf(); }));
        RunFor(0.1);
        return Count("Tower7_Missile_3");
    }
};

TEST_F(DeferredKills, StillReachTheBulletThatMadeThem) {
    EXPECT_EQ(StormsAfterADeathClip(false), 1);
}

// The same bullet object now lives a second life, which must not answer for a kill made in the
// first.
TEST_F(DeferredKills, SkipABulletThatHasBeenGivenOutAgain) {
    EXPECT_EQ(StormsAfterADeathClip(true), 0);
}

TEST_F(HeroBullets, WearTheSkinsLookWhereItHasOneAlsoInFlight) {
    engine::Templates::Get().LoadText(R"(<Node name="Missile_Visual_77_1" component="MissileSkinVisual"/>)");
    const auto lookOf = [](Ref<MissileBase> bullet) {
        return bullet->GetComponent<MissileSkinSlot>()->Visual()->Name();
    };
    const Ref<MissileBase> flying = Fire("Hero_Missile", {0, 0});

    // The test registers one look for skin 77 and none for 78. So the flying bullet changes at
    // once, Hero_Missile_2 keeps its own look, and 78 brings the basic one back.
    MissileSkinProvider::LoadSkin(77);
    EXPECT_EQ(lookOf(flying), "Missile_Visual_77_1");
    EXPECT_EQ(lookOf(Fire("Hero_Missile_2", {0, 0})), "Hero_Look_Poison");
    MissileSkinProvider::LoadSkin(78);
    EXPECT_EQ(lookOf(flying), "Hero_Look_Basic");
}

TEST_F(DomeMissiles, AMineWaitsForAnEnemyAndLeavesFlamesThatTickSixTimes) {
    Card(DOME_MINE_DMG_PCT, 300);
    Card(DOME_FLAME_DMG_PCT, 50);
    Fire("Dome_Missile_1", {0, 1});
    RunFor(20);
    ASSERT_EQ(Count("Dome_Missile_1"), 1);

    const Ref<Enemy> enemy = Post({0, 1});
    AwaitOne("Dome_Missile_2");
    AwaitNone("Dome_Missile_2");
    EXPECT_EQ(Count("Dome_Missile_1"), 0);
    // The mine deals 3 plain hits from its 300, and each of the six flame ticks half of one, 6 in
    // all.
    EXPECT_NEAR(Lost(enemy) / HitOf("Dome_Missile_1"), 3 + 6 * 0.5, kTolerance);
}

// Uses SpawnDummy because a posted enemy cannot be moved. From y -2 with a distance of 2 the lift
// ends at y 0, and immunity to pulls shows that the pulse still holds its enemy.
TEST_F(DomeMissiles, ThePulseLiftsWhatItMeetsNoHigherThanItsDistanceAndLetsGo) {
    const Ref<Enemy> lifted = SpawnDummy({0.5f, -1.5f});
    const Ref<Enemy> aside = SpawnDummy({-2.3f, -1.5f});
    MissileBase::Spawn<Missile_Dome_Pulse>("Dome_Missile_7", {0, -2})->InitSkill(Hero(), 2);
    ASSERT_TRUE(RunUntil([&] { return lifted->Position().y >= 0; }));
    const auto isReleased = [&] { return !lifted->IsForcedMoveImmune(eForcedMove::Pull); };
    EXPECT_FALSE(isReleased());
    ASSERT_TRUE(RunUntil(isReleased));

    EXPECT_NEAR(lifted->Position().y, 0, 0.05);
    EXPECT_EQ(aside->Position().y, -1.5f);
}

// The near enemy is 1.8 from where the zone starts and the far one 4.4.
TEST_F(DomeMissiles, TheIceZoneSlowsWithoutHarm) {
    const Ref<Enemy> near = Post({0, -1.6f});
    const Ref<Enemy> far = Post({0, 1});
    MissileBase::Spawn<Missile_Dome_BuffZone>("Dome_Missile_5", {0, -3.4f})->InitSkill(Hero(), 40, 2);
    RunFor(0.1);
    EXPECT_TRUE(near->BuffModule().HasBuff(eBuff::ICE_SLOW));
    EXPECT_FALSE(far->BuffModule().HasBuff(eBuff::ICE_SLOW));
    EXPECT_EQ(Lost(near), 0);
}

}  // namespace
}  // namespace game
