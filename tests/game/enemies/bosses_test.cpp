/*
 * Runs each boss through its attacks in a simulated battle and measures the result by what the
 * dome loses, which enemies are alive and where they stand. A test adjusts the boss's row, brings
 * it in through Enter, then steps the engine for a set time or until a condition holds. Minions
 * are often killed on the way so that the losses come from the boss alone. Enemies are pooled, so
 * several tests spawn a dead one again and check that nothing of its former life has stayed.
 */
#include <gmock/gmock.h>

#include "engine/scene/pool.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/bosses/abyssal_dominator.h"
#include "game/enemies/bosses/abyssal_escort.h"
#include "game/enemies/bosses/aerospace_carrier.h"
#include "game/enemies/bosses/boss_beam.h"
#include "game/enemies/bosses/devouring_virus.h"
#include "game/enemies/bosses/eye_of_the_void.h"
#include "game/enemies/enemy_fixture.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/popups/popup_type.h"

namespace game {
namespace {

using enum eEnemySkillStat;
using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

constexpr int kAsteroid = 14001;
constexpr int kVoidEye = 24001;
constexpr int kCarrier = 34001;
constexpr int kVirus = 44001;
constexpr int kDominator = 54001;
constexpr int kEscort = 51005;

class Bosses : public EnemyTest {
protected:
    // Row values have to be set before this call. The boss gets its final position first and only
    // then hears that it was placed, so an entrance that starts from the position sees the right
    // one.
    template <class Boss = Enemy>
    Ref<Boss> Enter(const TEnemy& row) {
        const Ref<Enemy> boss = Spawn(row, {0, 4});
        boss->SetPosition(boss->TryGetCustomSpawnPosition().value_or(boss->Position()));
        boss->OnSpawnPositioned();
        return boss.As<Boss>();
    }

    // Filters a copy of the living enemies, so callers can kill or despawn while they loop over
    // the result.
    static EnemyList OfKind(int uid) {
        EnemyList found = Living();
        std::erase_if(found, [uid](Ref<Enemy> enemy) { return enemy->Spec()->uid != uid; });
        return found;
    }

    /// Keeps the minions from adding to the dome's losses.
    static void KillAll(int uid) {
        for (const Ref<Enemy> enemy : OfKind(uid)) Kill(enemy);
    }

    // Steps until the condition holds and returns false if the limit passes first. The condition
    // is run again and again, so it may also do work, as the stinger test does.
    bool Until(const std::function<bool()>& condition, double limit = 60) {
        return _engine->StepUntil(condition, limit);
    }
};

TEST_F(Bosses, TheAsteroidShedsMeteoritesAndCrashesOnceWithWhatIsLeftOfIt) {
    TEnemy& row = Row(kAsteroid, {{SPAWN_INTERVAL, 1}, {MAX_DMG_REDUCTION, 60}});
    row.speed = 0;
    const Ref<Enemy> asteroid = Enter(row);
    // One meteorite a second makes two, with a tenth of a second to spare.
    Run(2.1);
    ASSERT_THAT(OfKind(kMeteorite), SizeIs(2));
    EXPECT_TRUE(OfKind(kMeteorite).front()->IsSpawnedExtra());
    KillAll(kMeteorite);

    asteroid->SetHealth(500);
    PutOnDome(asteroid);
    Run(1);
    // At 500 of 1000 health, half of the 60 per cent reduction applies: 100 × (1 − 0.3) = 70.
    EXPECT_NEAR(DomeLoss(), 70, 0.01);
    EXPECT_THAT(OfKind(kAsteroid), SizeIs(1)) << "it is counted only after its death has played";
    Run(1.5);
    EXPECT_THAT(Living(), SizeIs(0));
    // Still 70, so the crash was not counted a second time when the death ended.
    EXPECT_NEAR(DomeLoss(), 70, 0.01);
}

TEST_F(Bosses, TheCarrierChangesItsMinionsAndThenItsWeaponAsItIsHurt) {
    TEnemy& row = Row(kCarrier, {{SPAWN_COUNT, 3},
                                 {PATTERN_COOLDOWN, 3},
                                 {LASER_DURATION, 4},
                                 {PATTERN_A_Y_RATIO, 0.7},
                                 {PATTERN_B_Y_RATIO, 0.5}});
    row.attack_range = 2;
    const auto carrier = Enter<AerospaceCarrier>(row);
    Kill(carrier);
    EXPECT_EQ(carrier->Health(), 1000) << "hit during its entrance";

    // The health steps pick the phase: raiders at 700, shadow fighters at 300, and the beam from
    // 299, so 300 itself still belongs to the fighters.
    carrier->SetHealth(700);
    ASSERT_TRUE(Until([] { return OfKind(kRaider).size() == 3; }));
    Run(1.9);
    std::vector<float> landings;
    for (const Ref<Enemy> raider : OfKind(kRaider)) landings.push_back(raider->Position().x);
    // Listed in the order of the throws, which alternate between left and right.
    EXPECT_THAT(landings, ElementsAre(FloatNear(-1.6f, 0.3f), FloatNear(1.6f, 0.3f), FloatNear(-0.8f, 0.1f)));
    KillAll(kRaider);

    carrier->SetHealth(300);
    ASSERT_TRUE(Until([] { return OfKind(kShadowFighter).size() == 3; }));
    // Takes the fighters away without killing them, so they add nothing to the dome's losses.
    for (const Ref<Enemy> fighter : OfKind(kShadowFighter)) EnemySpawnManager::Inst()->DeSpawnEnemy(fighter);

    carrier->SetHealth(299);
    ASSERT_TRUE(Until([&] { return carrier->Phase() == AerospaceCarrier::ePhase::RangedAttack; }));
    // It hovers at its attack range of 2 above the rim, measured from the lower edge of its
    // collider.
    EXPECT_NEAR(carrier->Position().y, Battlefield::RimY(0) + 2 + carrier->ColliderRadius(), 0.01);
    Run(2);
    // Nothing has landed after two seconds, so the shot is still charging when the carrier is
    // killed.
    EXPECT_EQ(DomeLoss(), 0);
    Kill(carrier);
    Run(1);
    EXPECT_NEAR(DomeLoss(), 100, 0.01) << "a charging shot still lands while it goes down";
}

TEST_F(Bosses, TheVoidEyeThrowsStingersOnItsWayDownAndBurnsFromTheEndOfItsWindUp) {
    TEnemy& row = Row(kVoidEye, {{SPAWN_INTERVAL, 1}});
    row.attack_range = 1;
    row.speed = 8;
    const Ref<Enemy> eye = Enter(row);
    ASSERT_TRUE(Until([] { return !OfKind(kStinger).empty(); }));
    // Stingers are killed at every step before the loss is read, so the first damage can only come
    // from the eye itself.
    ASSERT_TRUE(Until([] {
        KillAll(kStinger);
        return DomeLoss() > 0;
    }));
    EXPECT_NEAR(eye->Position().x, 0, 0.1);
    Run(4.1);
    EXPECT_NEAR(DomeLoss(), 300, 0.01);
    // The stinger interval of one second has passed four times since, so throwing stops once the
    // eye burns.
    EXPECT_THAT(OfKind(kStinger), SizeIs(0));
}

// The last two arguments multiplied give the drop of one crossing. The total drop divided by it is
// rounded to whole crossings, and the result is what each crossing must add. For 10, 0.5 and 3
// that is 10 / 1.5 = 6.67, so 7 crossings of 10 / 7 each, which is 1/14 less than 1.5.
TEST(VoidEyePlan, MakesTheDropAWholeNumberOfCrossings) {
    EXPECT_FLOAT_EQ(EyeOfTheVoid::CorrectionPerCrossing(10, 0.5f, 4), 0);
    EXPECT_FLOAT_EQ(EyeOfTheVoid::CorrectionPerCrossing(10, 0.5f, 3), -1 / 14.f);
    EXPECT_FLOAT_EQ(EyeOfTheVoid::CorrectionPerCrossing(5, 1, 2), 0.5f) << "2.5 crossings are 2";
    EXPECT_FLOAT_EQ(EyeOfTheVoid::CorrectionPerCrossing(2, 1, 5), -3) << "never fewer than one";
}

TEST_F(Bosses, TheVirusGivesBackWhatItHasEatenButNotWhatTookADeadPreysPlace) {
    TEnemy& row = Row(kVirus, {{PREDATION_COOLDOWN, 0}, {PREDATION_RADIUS, 3}});
    row.speed = 0;
    const auto virus = Enter<DevouringVirus>(row);
    // The boss is moved only after its entrance is over, so that the entrance cannot carry it off
    // again.
    ASSERT_TRUE(Until([&] { return !virus->IsSpawnCutscene(); }));
    virus->SetPosition({0, 1});
    TEnemy& prey = Row(kBeetle);
    prey.speed = 0;

    // Two units away and so within the radius of 3. After 0.6 seconds the virus has turned to it,
    // and it dies before being swallowed.
    const Ref<Enemy> dying = Spawn(prey, {2, 1});
    Run(0.6);
    Kill(dying);
    _engine->Step();
    // The same object now stands about 4.3 units away, out of reach. A virus that still held on to
    // its old prey would swallow it here.
    ASSERT_EQ(Spawn(prey, {-2.5f, 4.5f}), dying) << "the pool should have reused it";
    Run(2);
    EXPECT_EQ(virus->SwallowedCount(), 0);
    KillAll(kBeetle);

    for (const float x : {-1.5f, 1.5f}) Spawn(prey, {x, 1});
    ASSERT_TRUE(Until([&] { return virus->SwallowedCount() == 2; }, 3));
    EXPECT_THAT(OfKind(kBeetle), SizeIs(0));
    Kill(virus);
    Run(4.5);
    // Both beetles come back as ordinary enemies, not as extra spawns, and inside the camera's
    // view.
    EXPECT_THAT(Living(), SizeIs(2));
    for (const Ref<Enemy> beetle : Living()) {
        EXPECT_FALSE(beetle->IsSpawnedExtra());
        EXPECT_TRUE(CameraManager::View().Contains(beetle->Position()));
    }
}

// The card is due when the last fragment is gone. Being swallowed has to count for that, or the
// reward would never come while the virus lives.
TEST_F(Bosses, AnEliteFragmentThatTheVirusEatsStillLetsItsCardCome) {
    TEnemy& golem = Row(kGolem, {{SPLIT_COUNT, 2}, {FRAGMENT_OFFSET, 1}, {FRAGMENT_SCALE, 0.8}});
    golem.speed = 0;
    Kill(Spawn(golem, {0, 2}));
    ASSERT_THAT(OfKind(kGolem), SizeIs(2));

    TEnemy& row = Row(kVirus, {{PREDATION_COOLDOWN, 0}, {PREDATION_RADIUS, 3}});
    row.speed = 0;
    const auto virus = Enter<DevouringVirus>(row);
    ASSERT_TRUE(Until([&] { return !virus->IsSpawnCutscene(); }));
    virus->SetPosition({0, 1});
    ASSERT_TRUE(Until([&] { return virus->SwallowedCount() == 2; }, 5));
    Run(0.5);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::ABILITY_BOSS_CARD_CHOICE));
}

TEST_F(Bosses, AThrownMinionThatDiesInTheAirIsLetGoInItsNextLife) {
    TEnemy& row = Row(kCarrier, {{SPAWN_COUNT, 3}, {PATTERN_COOLDOWN, 3}, {PATTERN_A_Y_RATIO, 0.7}});
    const auto carrier = Enter<AerospaceCarrier>(row);
    carrier->SetHealth(700);
    ASSERT_TRUE(Until([] { return OfKind(kRaider).size() == 3; }));
    const Ref<Enemy> thrown = OfKind(kRaider).front();
    // The raider is killed as soon as the third one appears, while its throw is still running.
    Kill(thrown);
    _engine->Step();

    ASSERT_EQ(Spawn(kRaider, {2, 5}), thrown) << "the pool should have reused it";
    Run(1.9);
    // The new life must keep its own x of 2 and fall by itself from a height of 5, over the same
    // 1.9 seconds a throw is given to land.
    EXPECT_FLOAT_EQ(thrown->Position().x, 2) << "the old throw still carries it";
    EXPECT_LT(thrown->Position().y, 4) << "the old throw left it paused";
}

TEST_F(Bosses, ASpawnPointHeightLastsOneLife) {
    const TEnemy& row = Row(kCarrier);
    const auto carrier = Enter<EnemyBoss>(row);
    carrier->SetSpawnPointY(2.5f);
    // The height set on the boss wins over the 7 passed in. After the respawn, the 7 counts again.
    EXPECT_FLOAT_EQ(carrier->GetEffectiveSpawnY(7), 2.5f);
    EnemySpawnManager::Inst()->DeSpawnEnemy(carrier);
    _engine->Step();
    ASSERT_EQ(Spawn(row), carrier) << "the pool should have reused it";
    EXPECT_FLOAT_EQ(carrier->GetEffectiveSpawnY(7), 7);
}

TEST_F(Bosses, TheVirusRearsUpToStrikeAndComesBackUprightInItsNextLife) {
    const TEnemy& row = Row(kVirus);
    const Ref<Enemy> virus = Enter(row);
    const float restingBottom = virus->ColliderBottomOffset();
    ASSERT_TRUE(Until([] { return DomeLoss() > 0; }));
    // The strike lifts the lower edge of the collider, so the virus is killed in the raised pose
    // that the next life must not inherit.
    EXPECT_GT(virus->ColliderBottomOffset(), restingBottom);
    Kill(virus);
    Run(3);
    ASSERT_EQ(Enter(row), virus);
    EXPECT_FLOAT_EQ(virus->ColliderBottomOffset(), restingBottom);
}

TEST_F(Bosses, TheDominatorStrikesTwiceARoundTripAndReplacesItsEscortsAFewAtATime) {
    TEnemy& row = Row(
        kDominator, {{SPAWN_COUNT, 5}, {FOLLOWER_SPACING_DISTANCE, 0.3}, {FOLLOWER_REFILL_MAX, 2}, {TICK_INTERVAL, 4}});
    row.attack_range = 2.5f;
    row.speed = 20;
    const auto boss = Enter<AbyssalDominator>(row);
    ASSERT_THAT(OfKind(kEscort), SizeIs(5));
    // Five followers at a spacing of 0.3 reach back 1.5, so a distance below 2 means they appeared
    // in line behind the boss.
    for (const Ref<Enemy> escort : OfKind(kEscort)) EXPECT_LT(base::Distance(escort->Position(), boss->Position()), 2);
    KillAll(kEscort);
    ASSERT_TRUE(Until([] { return !OfKind(kEscort).empty(); }));
    EXPECT_THAT(OfKind(kEscort), SizeIs(2));

    // The current direction is captured anew at each call, so each call waits for the next change
    // of direction.
    const auto turn = [&] { Until([&, from = boss->HorizontalDir()] { return boss->HorizontalDir() != from; }); };
    // The first turn only brings the boss to an edge. The two after it make one full round trip,
    // with a strike of 100 each way.
    turn();
    const double before = DomeLoss();
    turn();
    turn();
    EXPECT_NEAR(DomeLoss() - before, 200, 0.01);
    // The refill adds at most 2 at a time, so the line grows from 2 to 4 and then to its full 5.
    EXPECT_THAT(OfKind(kEscort), SizeIs(5));

    ASSERT_TRUE(Until([&] { return std::abs(boss->Position().x) < 0.1f; }));
    Kill(boss);
    Run(0.1);
    ASSERT_THAT(OfKind(kEscort), SizeIs(5));
    // The escorts outlive the boss but are released, so none may go on following it.
    for (const Ref<Enemy> escort : OfKind(kEscort)) EXPECT_FALSE(escort.As<AbyssalEscort>()->IsFollowing());
}

TEST_F(Bosses, TheCarriersBeamGrowsDownThenBurnsOnItsInterval) {
    const auto beam =
        engine::Pool::Get("MISSILE").Spawn<AerospaceCarrier_Missile>("AerospaceCarrier_Missile", {Vec2{0, 2}});
    // Ten damage every 0.5 seconds for 1.2 seconds gives hits at 0, 0.5 and 1.0, which makes 30.
    // They begin only when the beam has grown to its full length, so the first 1.4 seconds cost
    // nothing.
    beam->Init(10, 0.5f, 1.2f);
    Run(1.4);
    EXPECT_EQ(DomeLoss(), 0);
    Run(2);
    EXPECT_NEAR(DomeLoss(), 30, 0.01);
    // The beam returns itself to the pool when it has burnt out.
    EXPECT_FALSE(beam->GetNode()->IsSpawned());
}

}  // namespace
}  // namespace game
