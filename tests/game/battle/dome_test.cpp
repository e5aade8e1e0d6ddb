// The dome's row gives it 1,000 health.
#include "game/battle/units/dome.h"

#include "engine/scene/templates.h"
#include "game/battle/dome/dome_hud.h"
#include "game/battle/dome/dome_skin_view.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

using enum eStat;

class DomeTest : public support::BattleTest {
protected:
    struct Perk {
        eStat stat;
        double value;
        double valueSub = 0;
    };

    // Starts a new battle whose dome has exactly these perks. They go into the cleared controller
    // before the field is started, so the dome has them from its first moment.
    Ref<Dome> Raise(std::initializer_list<Perk> perks) {
        EnterLobby();
        Facade::Player->StatModule.Controller->Clear();
        for (const Perk& perk : perks)
            Facade::Player->StatModule.Controller->AddStat(perk.stat, perk.value, perk.valueSub, "test");
        StartEmptyField();
        return Battle()->Dome();
    }

    // Measures the change in health, so shields, guards and healing set off by the hit all count.
    // The hit is passed by value, which lets a test send the same one twice.
    static double HealthLostTo(Damage hit) {
        const Ref<Dome> dome = Battle()->Dome();
        const double before = dome->Health();
        dome->Hit(hit, {0, -2.35f});
        return before - dome->Health();
    }
    // Without an attacker no stats scale the hit, so the amount reaches the dome as given.
    static double HealthLostTo(double amount) { return HealthLostTo(Damage({}, {}, amount)); }
};

TEST_F(DomeTest, ReducesFlatThenByPercentThenWhenLow) {
    // The first perk brings 1,000 health and, as its second number, a 10 % cut: (100 - 20) × 0.9 =
    // 72. At 300 of 2,000 health the low-health perk halves that to 36.
    const Ref<Dome> dome =
        Raise({{FORTRESS_HP_ADD, 1'000, 10}, {DOME_DMG_REDUCE_ADD, 20}, {FORTRESS_LOWHP_DMGREDUCE, 50}});
    EXPECT_EQ(dome->MaxHealth(), 2'000);
    EXPECT_NEAR(HealthLostTo(100), 72, 1e-3);
    // A flat cut larger than the hit leaves nothing; it does not heal.
    EXPECT_EQ(HealthLostTo(5), 0);
    dome->SetHealth(300);
    EXPECT_NEAR(HealthLostTo(100), 36, 1e-3);
}

TEST_F(DomeTest, GuardsStopBossesButLuckDoesNot) {
    const Ref<Dome> dome = Raise({{FORTRESS_COUNTER_CNT, 1}, {DOME_DMG_IMMUNE_PCT, 101}});
    Damage piercing({}, {}, 10);
    piercing.IgnoreDomeDamageGuard = true;
    Damage boss({}, {}, 20);
    boss.IsBossAttack = true;

    // A piercing hit passes both defences without using up the guard, and so does a hit of 0.
    EXPECT_EQ(HealthLostTo(piercing), 10);
    EXPECT_EQ(HealthLostTo(0), 0);
    EXPECT_EQ(dome->DamageImmuneRemain(), 1);
    // The one guard stops the first boss hit. The second lands in spite of an immunity chance of
    // 101, which still stops the ordinary hit after it.
    EXPECT_EQ(HealthLostTo(boss), 0);
    EXPECT_EQ(HealthLostTo(boss), 20);
    EXPECT_EQ(HealthLostTo(30), 0);
}

TEST_F(DomeTest, TurnsInvincibleOnceWhenLow) {
    Raise({{FORTRESS_IMMUNE_SEC, 2}});
    // 250 health left does not set it off, but 220 does. The hit that crosses the line still costs
    // its full 30, and only the next one is stopped.
    EXPECT_EQ(HealthLostTo(750), 750);
    EXPECT_EQ(HealthLostTo(30), 30);
    EXPECT_EQ(HealthLostTo(30), 0);
    RunFor(2.1);
    EXPECT_EQ(HealthLostTo(30), 30);
    EXPECT_EQ(HealthLostTo(30), 30);
}

TEST_F(DomeTest, TheSmartShieldIsRenewedNotStacked) {
    Raise({{DOME_SKILL_SHIELD, 10}, {DOME_SKILL_SHIELD_COOLDOWN, 5}});
    EXPECT_EQ(HealthLostTo(60), 0);
    RunFor(5);
    // The shield is 10 % of 1,000 health. The first hit left 40 of it, and renewal brings it back
    // to 100, not to 140, so 30 of 130 get through.
    EXPECT_EQ(HealthLostTo(130), 30);
}

TEST_F(DomeTest, RevivesInTicksAndTheBarFollows) {
    const Ref<Dome> dome = Raise({{DOME_SKILL_REVIVE, 5},
                                  {DOME_SKILL_REVIVE_HP_THRESHOLD, 30},
                                  {DOME_SKILL_REVIVE_DURATION, 3},
                                  {DOME_SKILL_REVIVE_MAX_COUNT, 1}});
    // The threshold is about health lost, as 600 of 1,000 is enough to start the revival. The
    // first tick of 5 % comes within the hit: 400 - 50 = 350.
    EXPECT_EQ(HealthLostTo(400), 350);
    EXPECT_EQ(DomeHealthBar()->ShownHp(), 650);
    RunFor(4);
    // Two more ticks of 50 follow, three in all. The next hit costs its full 400 because the
    // single revival is spent.
    EXPECT_EQ(dome->Health(), 750);
    EXPECT_EQ(HealthLostTo(400), 400);
}

TEST_F(DomeTest, LaysItsMinesAlongTheRim) {
    Raise({{DOME_MINE_DMG_PCT, 100}});
    const auto mines = Projectiles("Dome_Missile_1");
    ASSERT_EQ(mines.size(), 5u);
    std::vector<float> xs;
    for (const Ref<Node> mine : mines) {
        xs.push_back(mine->Position().x);
        // Height is compared with the dome's curve at the mine's own x, so the row has to follow
        // the rim and not a straight line.
        EXPECT_NEAR(mine->Position().y, Battle()->GetYOnDome(xs.back()) + 0.35f, 1e-3);
    }
    EXPECT_EQ(std::ranges::min(xs), -2.2f);
    EXPECT_EQ(std::ranges::max(xs), 2.2f);
}

TEST_F(DomeTest, SkillsWaitForAnIntruder) {
    Raise({{DOME_CONTACT_ATK_DMG_PCT, 100},
           {DOME_SKILL_PULSE, 3},
           {DOME_SKILL_ICE, 30},
           {DOME_SKILL_ICE_DURATION, 3},
           {DOME_SKILL_SMOKE, 30},
           {DOME_SKILL_SMOKE_DURATION, 3},
           {DOME_SKILL_TEMPEST, 100},
           {DOME_SKILL_TEMPEST_PROC_CHANCE, 101}});
    // One count for each projectile name, in the order 3 to 7.
    const auto countOut = [] {
        std::vector<size_t> counts;
        for (const char* number : {"3", "4", "5", "6", "7"})
            counts.push_back(Projectiles(std::string("Dome_Missile_") + number).size());
        return counts;
    };
    const Ref<Enemy> enemy = SpawnDummy({0, 2});
    RunFor(0.5);
    EXPECT_EQ(countOut(), (std::vector<size_t>{0, 0, 0, 0, 0}));
    // Coming close sets off all but the second, which waits until the dome is hit.
    enemy->SetPosition({0, -1.5f});
    RunFor(0.1);
    EXPECT_EQ(countOut(), (std::vector<size_t>{1, 0, 1, 1, 1}));
    HealthLostTo(1);
    EXPECT_EQ(countOut()[1], 1u);
}

TEST_F(DomeTest, ASkinWhoseDestructionCannotPlayStillEndsIt) {
    EnterLobby();
    // The animator's only clip is "Rest", so there is nothing to play for the destruction.
    engine::Templates::Get().LoadText(R"(
        <Node name="BrokenSkin" component="DomeSkinView" skinId="7">
          <Animator component="DomeDestroyAnimationRelay" bind="destroyEffect destroyAnimator destroyRelay"><Clip name="Rest"/></Animator>
        </Node>)");
    const auto skin = engine::Instantiate<DomeSkinView>("BrokenSkin");
    int endings = 0;
    skin->DestroyRelay()->AnimationEnded.AddListener([&] { ++endings; });
    skin->PlayDestroy();
    // No time has run since PlayDestroy, so the end has to be reported at once, and only once.
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace game
