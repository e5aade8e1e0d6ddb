/*
 * Runs the battle's units on an empty field and checks what they do as game time passes: how the
 * hero moves, fires and picks targets, and how towers shape their volleys and hold their
 * cooldowns. A test feeds the pointer or places a tower, grants stats or a card, puts dummies in
 * reach, then steps the battle until a shot appears or a span has passed. In the volley tests the
 * grants come before the dummy, so that the first volley already has them.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "game/battle/units/character.h"
#include "game/battle/units/master_tower.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle/waves/target_picking.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/towers/tower9_missiles.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

using enum eStat;

class UnitsTest : public support::BattleTest {
protected:
    UnitsTest() { StartEmptyField(); }

    /// The rotations of the first volley, lowest first.
    std::vector<int> AnglesOf(std::string_view projectile) {
        // Returns in the frame that shows the first shot, so callers can measure later times from
        // that moment.
        EXPECT_TRUE(RunUntil([&] { return !Projectiles(projectile).empty(); }));
        std::vector<int> angles;
        for (const Ref<Node> shot : Projectiles(projectile))
            angles.push_back(base::RoundToInt(base::DeltaAngle(0, shot->Rotation())));
        // The angles are signed, so a shot to one side sorts before 0 and the one to the other
        // side after it; callers can compare with a fixed list whatever order the shots were made
        // in.
        std::ranges::sort(angles);
        return angles;
    }

    /// From the middle of the screen, in canvas units, with the finger left down.
    void DragBy(float distance, int frames) {
        const Vec2 start{540, 900};
        engine::Input::Get().FeedPointerDown(start);
        // Frame 0 feeds the starting point itself, so the finger rests for one step and then moves
        // distance / frames in each of the others: -270 over 50 frames is 5.4 units a step.
        for (int frame = 0; frame <= frames; ++frame) {
            engine::Input::Get().FeedPointerMove(start + Vec2(distance * frame / frames, 0));
            _engine->Step();
        }
    }
};

TEST_F(UnitsTest, TheHeroFollowsADragAndFiresStraightUpWhileHeld) {
    SetHeroFiring(true);
    DragBy(-270, 50);
    // A quarter of the screen, less the first step, times 1.3, times the 4.225 that he may roam.
    EXPECT_NEAR(Hero()->Position().x, -1.346f, 0.01f);

    SpawnDummy({2, 1});
    EXPECT_EQ(AnglesOf("Hero_Missile"), std::vector{0});
    engine::Input::Get().FeedPointerUp({270, 900});
    RunFor(2);
    EXPECT_GT(Hero()->TotalDamage, 0);

    // Less its first step this drag is 450 units, worth 450 / 1080 * 1.3 * 4.225 = 2.29 further
    // left. He stops at half of 4.225 instead, the edge of his range.
    DragBy(-500, 10);
    EXPECT_NEAR(Hero()->Position().x, -2.1125f, 0.01f);
}

TEST_F(UnitsTest, TheHeroIgnoresATremorAndABlockedFinger) {
    SetHeroFiring(true);
    // Ten units over 100 frames are 0.1 a step, which leaves him in place although they add up.
    DragBy(10, 100);
    EXPECT_EQ(Hero()->Position().x, 0);
    Character::IsInputBlocked = true;
    DragBy(300, 10);
    EXPECT_EQ(Hero()->Position().x, 0);
}

TEST_F(UnitsTest, TheChargeModeDrainsAndRefillsOnlyWhileHeShoots) {
    constexpr int kOverdrive = 1000110;
    SetHeroFiring(true);
    TakeCard(kOverdrive);
    RunFor(1);
    EXPECT_TRUE(Hero()->IsChargeFull());

    const Ref<Enemy> target = SpawnDummy({0, 2});
    RunFor(5.5);
    EXPECT_TRUE(Hero()->IsChargeMode());
    RunFor(1);
    EXPECT_FALSE(Hero()->IsChargeMode());

    // The same dummy is moved out of reach rather than killed. Without it 15 s bring no full
    // charge; with it back, the shorter 12.5 s are enough for the mode to start again.
    target->SetPosition({0, 50});
    RunFor(15);
    EXPECT_FALSE(Hero()->IsChargeFull());
    target->SetPosition({0, 2});
    RunFor(12.5);
    EXPECT_TRUE(Hero()->IsChargeMode());
}

TEST_F(UnitsTest, TheMasterTowerTakesTheSideThatHasRoom) {
    const Ref<MasterTower> core = engine::FindObjectOfType<MasterTower>();
    // Each pair is the hero's x and the tower's: it settles 1.2 units from him towards the middle,
    // 2 - 1.2 = 0.8, and mirrored for -2.
    for (const auto& [hero, expected] : {std::pair{2.f, 0.8f}, {-2.f, -0.8f}}) {
        Hero()->SetPosition({hero, Hero()->Position().y});
        RunFor(2);
        EXPECT_NEAR(core->Position().x, expected, 1e-3);
    }
}

TEST_F(UnitsTest, AnActivePhaseHoldsTheCooldownAndWhatShortensIt) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER1);
    const double full = tower->FireIntervalMax();
    // The attack begun next makes this token stale, so handing it to StartCooldown below must not
    // end the active phase.
    const int stale = tower->BeginAttack();
    tower->BeginAttack();
    tower->SetInitialCooldownProgress(0);
    const int token = tower->BeginActivePhase();

    // A cut that comes during the active phase is kept for later: progress stays 0 for a whole
    // interval and stands at 0.25 once the right token starts the cooldown. The repeated start
    // adds nothing.
    tower->ReduceCurrentCooldownRate(0.25);
    tower->StartCooldown(stale);
    RunFor(full);
    EXPECT_EQ(tower->GetCooldownProgress(), 0);

    tower->StartCooldown(token);
    tower->StartCooldown(token);
    EXPECT_DOUBLE_EQ(tower->GetCooldownProgress(), 0.25);
    Grant(tower, CD_SPEED_RATE, 95);
    // The interval stops at a tenth of its full length, where a plain cut of 95 percent would
    // leave a twentieth.
    EXPECT_NEAR(tower->FireIntervalMax(), full * 0.1, 1e-9);
}

TEST_F(UnitsTest, BladesFanOutAndEveryFourthThrowIsDoubled) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER1);
    Grant(tower, T_1002_SHOT_COUNT_ADD, 2);
    Grant(tower, T_1002_4TH_HIT_ADD_ATTACK_CHANCE_PCT, 1);
    SpawnDummy({tower->Position().x, 3});
    EXPECT_EQ(AnglesOf("Tower1_Missile"), (std::vector{-8, 0, 8}));

    // Starts at 1 because the first throw was already awaited above, before the listener was there
    // to count it.
    int throws = 1;
    tower->OnAttackExecuted.AddListener(this, [&] { ++throws; });
    size_t before = 0;
    RunUntil([&] {
        // Refreshed at each poll up to the fourth throw, so it ends as the count just before it;
        // the difference is that throw's own blades, twice three.
        if (throws < 4) before = Projectiles("Tower1_Missile").size();
        return throws == 4;
    });
    EXPECT_EQ(Projectiles("Tower1_Missile").size() - before, 6u);
}

TEST_F(UnitsTest, ALaserHoldsItsCooldownUntilItEnds) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER3);
    Grant(tower, T_1004_OFFSET_LASER_ADD, 2);
    SpawnDummy({tower->Position().x, 3});
    EXPECT_EQ(AnglesOf("Tower3_Missile_2"), (std::vector{-12, 12}));
    // Counted from the frame in which the lasers appeared: 0.1 s before their end the cooldown
    // still stands at 0, and 0.2 s after it the cooldown runs.
    RunFor(tower->Item(ATK_DURATION) - 0.1);
    EXPECT_EQ(tower->GetCooldownProgress(), 0);
    RunFor(0.3);
    EXPECT_GT(tower->GetCooldownProgress(), 0);
}

TEST_F(UnitsTest, ThunderboltsTakeTheEnemiesInRangeInTurnNearestFirst) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER7);
    Grant(tower, T_1008_THUNDERBOLT_ADD, 3);
    // A long cooldown keeps the next attack out of the count.
    Grant(tower, T_1008_COOLDOWN_PCT, -1000);
    // Two columns two units apart, both in range: four bolts go to the nearer, the farther, the nearer, the farther.
    const Ref<Enemy> nearer = SpawnDummy(tower->Position() + Vec2(-1, 2));
    const Ref<Enemy> farther = SpawnDummy(tower->Position() + Vec2(1, 3));
    RunFor(2.5);
    // The rate is a percentage of the tower's damage. Health lost divided by one bolt's damage
    // gives the number of bolts that hit.
    const double bolt =
        tower->GetDamage(eAttackType::IMPACT) * TTowerMissile::GetByPrefabName("Tower7_Missile_1")->attack_rate / 100;
    EXPECT_NEAR((nearer->MaxHealth() - nearer->Health()) / bolt, 2, 0.01);
    EXPECT_NEAR((farther->MaxHealth() - farther->Health()) / bolt, 2, 0.01);
}

TEST_F(UnitsTest, DronesLeaveOneByOneInLaterFormsAndTheThirdStartsTheCooldown) {
    const Ref<Acter> tower = PlaceTower(eTowerType::TOWER9);
    Grant(tower, T_1010_PROJECTILE_COUNT_ADD, 1);
    Grant(tower, T_1010_SPAWN_EVO2_ATK_COUNT, 2);
    SpawnDummy({tower->Position().x, 2});

    // Three drones and one more, 0.3 s apart as the row says; from the third on they start in their second form.
    std::vector<Ref<Missile_Tower9_1>> drones;
    std::vector<bool> cooling;
    ASSERT_TRUE(RunUntil([&] {
        for (const Ref<Node> node : Projectiles("Tower9_Missile_1")) {
            const auto drone = node->GetComponent<Missile_Tower9_1>();
            if (std::ranges::find(drones, drone) != drones.end()) continue;
            drones.push_back(drone);
            // Noted as each drone is first seen. The third sets the cooldown going, but its
            // progress is still 0 in that frame; the fourth, 0.3 s later, finds it above 0.
            cooling.push_back(tower->GetCooldownProgress() > 0);
        }
        return drones.size() >= 4;
    }));
    RunFor(0.1);
    std::vector<int> forms;
    for (const auto& drone : drones) forms.push_back(drone->Evolution());
    EXPECT_EQ(forms, (std::vector{0, 0, 1, 1}));
    EXPECT_EQ(cooling, (std::vector{false, false, false, true}));
    EXPECT_GT(tower->GetCooldownProgress(), 0);
}

TEST_F(UnitsTest, ATargetIsLostWhenItsBodyIsReused) {
    const Ref<Enemy> first = SpawnDummy({0, 2}, 1);
    Hero()->SetTargetEnemy(first);
    EXPECT_TRUE(Hero()->IsTargetValid());
    Strike(first, 10);
    // Gives the dead enemy time to leave the field, so that its body can be handed out again. The
    // loop then spawns until that happens, and gives up at five enemies.
    RunFor(0.1);
    while (SpawnDummy({0, 2}) != first) ASSERT_LT(Enemies().size(), 5u);
    // The body is the one he aimed at and is alive again, so comparing references or health would
    // not be enough to tell that the target is gone.
    EXPECT_FALSE(Hero()->IsTargetValid());
}

TEST_F(UnitsTest, QueriesPreferTheNearestAndTheLockPrefersElites) {
    constexpr int kEliteMeteorite = 12001;
    const Ref<Enemy> near = SpawnDummy({0, 0});
    const Ref<Enemy> elite = Spawn(kEliteMeteorite, {0, 3});
    const Ref<Enemy> far = SpawnDummy({0.5f, 1});
    const Ref<Enemy> unseen = SpawnDummy({3.5f, -3});

    EXPECT_EQ(Hero()->RequestNextTarget({}, /*onlyOnScreen=*/true), near);
    // With the screen ignored, the enemy beyond its right edge is the next nearest to the hero.
    EXPECT_EQ(Hero()->RequestNextTarget({near}, /*onlyOnScreen=*/false), unseen);
    GroupTargetSelector group;
    // The group hands out each enemy on screen once, nearest first, and starts over when none is
    // left.
    for (const Ref<Enemy> expected : {near, far, elite, near}) EXPECT_EQ(group.AcquireDistinct(Hero(), true), expected);

    const Vec2 taken[] = {near->Position()};
    // The spot taken is (0, 0) and the gap asked for is 2: the far dummy is about 1.12 away and
    // drops out, the elite is 3 away and qualifies.
    EXPECT_EQ(FallbackSpotPicker::FindSeparatedTarget(Hero(), nullptr, taken, 2, true), elite);
    Hero()->IsEliteLockEnabled = true;
    EXPECT_EQ(Hero()->RequestNextTarget({}, true), elite);
    EXPECT_EQ(Hero()->RequestNextTarget({elite}, true), near);
}

}  // namespace
}  // namespace game
