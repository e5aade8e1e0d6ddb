/*
 * Checks the figure a hit comes to, from the attacker's stats to the state and place of the
 * target. The fixture empties both of the player's stat controllers and sets a small base; tests
 * then add stats with Equip or Grant and read Damage::Value. A hit keeps the figure it has worked
 * out until ResetCache, so a test that reads one hit again after a change has to reset it first.
 */
#include <set>

#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

using enum eStat;

struct Bonus {
    eStat stat;
    double value;
    // What the second number means depends on the stat: a multiplier for a proc, a cap for a share
    // of health, a boundary for a zone.
    double valueSub = 0;
};

class DamageTest : public support::BattleTest {
protected:
    /// Whatever the tables give a new player, every figure here starts from 50 attack and 50 % critical damage.
    DamageTest() {
        StartEmptyField();
        // Both controllers feed the hero's attack, so both must be empty for the base to be
        // exactly 50.
        Facade::Player->StatModule.Controller->Clear();
        StatController& player = *Facade::Player->StatModule.VolatileController;
        player.Clear();
        player.AddStat(ATK, 50, 0, "test");
        player.AddStat(CRI_DMG_RATE, 50, 0, "test");
    }

    static Damage HeroHit(Ref<IDamageable> target = {}, eAttackType type = eAttackType::IMPACT) {
        // With an attacker the third argument is a factor on the attack, here 1 × 50; without one
        // it is the damage itself.
        Damage hit(Hero(), {}, 1, type);
        hit.Target = target;
        return hit;
    }

    static void Equip(const std::vector<Bonus>& bonuses) {
        // Earlier bonuses go first, so each call replaces the last one and Equip({}) takes the
        // hero back to the base.
        Hero()->StatModule->Controller.RemoveStat("ability");
        for (const Bonus& bonus : bonuses) Grant(Hero(), bonus.stat, bonus.value, bonus.valueSub);
    }
};

TEST_F(DamageTest, MatchesHandWorkedNumbers) {
    // Flat attacks: (50 + 10 + 20 + 20) × (1 + 1) = 200, the ice attack being left out of a hit
    // without that element. Percentages: 50 × (1 + 0.2 + 0.5 + 0.3) = 100. Final damage: 50 × 2 ×
    // (1 + 0.2 + 0.3) = 150. Critical: 50 × (1 + 0.5 + 0.5) = 100. Proc on a critical: 50 × 1.5 ×
    // 2 = 150.
    const struct {
        std::string_view rule;
        std::vector<Bonus> bonuses;
        double expected;
    } cases[] = {
        {"bare", {}, 50},
        {"flat attacks add, then the factor",
         {{ATK, 10}, {PHYSICS_ATK, 20}, {ATK_1001, 20}, {ICE_ATK, 99}, {TOWER_ATK, 1}},
         200},
        {"percentages add", {{ATK_RATE, 20}, {T_1001_ATK_PCT, 50}, {PHYSICS_DMG_RATE, 30}, {T_1002_ATK_PCT, 99}}, 100},
        {"final damage multiplies them", {{ATK_RATE, 100}, {FINAL_DMG_RATE, 20}, {FINAL_DMG_RATE_1001, 30}}, 150},
        {"percentages stop at nothing", {{ATK_RATE, -150}}, 0},
        {"level 1 adds 2", {{ATK_LEVELUP_ADD, 5}}, 57},
        {"critical", {{CRI_RATE, 101}, {CRIT_DMG_RATE_1001, 50}}, 100},
        {"a proc on top of a critical", {{CRI_RATE, 101}, {CRI_PROC_CHANCE, 100, 2}}, 150},
        {"a proc without a multiplier", {{CRI_PROC_CHANCE, 100}}, 50},
        {"share of the target", {{MAXHP_DMG_RATE, 1}}, 1'050},
        {"capped share of the target", {{MAXHP_DMG_RATE, 1, 50}}, 75},
        {"critical share needs a critical", {{CRI_MAXHP_DMG_RATE, 1}}, 50},
        {"a healthy target that is no boss", {{HIGH_HP_ATK_PCT, 40}, {BOSS_DMG_PCT, 99}, {LOW_HP_ATK_PCT, 99}}, 70},
        {"the hero is one turret", {{PER_TURRET_DMG_RATE, 10}, {FIRST2MIN_DMG_RATE, 20}}, 65},
    };
    // One percent of 100,000 health is 1,000, which gives 1,050. With a second number of 50 the
    // share stops at 50 % of the attack, 25, which gives 75.
    const Ref<Enemy> target = SpawnDummy({0, 2}, 100'000);
    for (const auto& [rule, bonuses, expected] : cases) {
        Equip(bonuses);
        EXPECT_NEAR(HeroHit(target).Value(), expected, 1e-6) << rule;
    }

    Equip({{ATK_EXPLOSION, 150}});
    EXPECT_DOUBLE_EQ(HeroHit({}, eAttackType::EXPLOSION).Value(), 75);
    EXPECT_DOUBLE_EQ(HeroHit().Value(), 50);
}

TEST_F(DamageTest, SomeBonusesCountOnlyOnTheUnitItself) {
    StatController& player = *Facade::Player->StatModule.VolatileController;
    player.AddStat(ATK_LEVELUP_ADD, 5, 0, "test");
    player.AddStat(CRI_PROC_CHANCE, 100, 2, "test");
    player.AddStat(ATK_RATE, 10, 0, "test");
    // Only the 10 % counts: 50 × 1.1 = 55. The level bonus and the proc, which would double the
    // hit, are ignored when they sit on the player and not on the hero.
    EXPECT_DOUBLE_EQ(HeroHit().Value(), 55);
}

// A unit keeps what it read of its stats between hits: any change on it or above it must show in the next hit.
TEST_F(DamageTest, EachHitSeesTheStatsAsTheyAreNow) {
    const Ref<Enemy> target = SpawnDummy({0, 2}, 100'000);
    Damage hit = HeroHit(target);
    const auto next = [&] {
        // Without this the hit would repeat its old figure, whatever had happened to the stats.
        hit.ResetCache();
        return hit.Value();
    };
    EXPECT_DOUBLE_EQ(next(), 50);
    Facade::Player->StatModule.VolatileController->AddStat(ATK, 10, 0, "kill");
    EXPECT_DOUBLE_EQ(next(), 60);
    Facade::Player->StatModule.Controller->AddStat(ATK, 40, 0, "kill");
    EXPECT_DOUBLE_EQ(next(), 100);
    Grant(Hero(), ATK_RATE, 100);
    EXPECT_DOUBLE_EQ(next(), 200);
    // Both controllers hold a "kill" entry, but only the volatile one loses its 10: (50 + 40) × 2
    // = 180.
    Facade::Player->StatModule.VolatileController->RemoveStat("kill");
    EXPECT_DOUBLE_EQ(next(), 180);

    Grant(Hero(), ICE_ATK, 10);
    Damage icy(Hero(), {}, 1, eAttackType::IMPACT, 0, eElement::ICE);
    // The two hits take turns, so a figure kept for one element would show up if it were used for
    // the other: (90 + 10) × 2 = 200 with ice, 90 × 2 = 180 without.
    for (int round = 0; round < 2; ++round) {
        icy.ResetCache();
        EXPECT_DOUBLE_EQ(icy.Value(), 200) << round;
        EXPECT_DOUBLE_EQ(next(), 180) << round;
    }
    Grant(Hero(), ATK, 10);
    icy.ResetCache();
    EXPECT_DOUBLE_EQ(icy.Value(), 220);
    EXPECT_DOUBLE_EQ(next(), 200);
}

TEST_F(DamageTest, ADebuffedTargetTakesTheBonusForIt) {
    const Ref<Enemy> target = SpawnDummy({0, 2}, 100'000);
    Equip({{DEBUFF_TARGET_DMG_RATE, 40}});
    EXPECT_DOUBLE_EQ(HeroHit(target).Value(), 50);
    // A buff keeps its row, which must outlive the battle as a table's rows do.
    static const TBuff slow{.level = 1, .type = eBuff::DISRUPT, .retention = 5, .nest_count = 1, .arg1 = -10};
    target->BuffModule().RegisterBuff(BuffData(&slow, {}));
    EXPECT_DOUBLE_EQ(HeroHit(target).Value(), 70);
    // The target is still slowed, so the drop from 70 to 50 shows that the bonus belongs to the
    // hero.
    Equip({});
    EXPECT_DOUBLE_EQ(HeroHit(target).Value(), 50);
}

TEST_F(DamageTest, LowHealthBonusesLookAtTheDome) {
    Equip({{LOW_HP_ATK_PCT, 40}, {DOME_LOW_HP_ATK_PCT, 60}});
    const Ref<Enemy> target = SpawnDummy({0, 2});
    // An enemy close to death sets off neither bonus. Once the dome is low, both add up: 50 × (1 +
    // 0.4 + 0.6) = 100.
    target->SetHealth(1);
    EXPECT_DOUBLE_EQ(HeroHit(target).Value(), 50);
    Battle()->Dome()->SetHealth(10);
    EXPECT_DOUBLE_EQ(HeroHit(target).Value(), 100);
}

TEST_F(DamageTest, RollsOnceForEachTarget) {
    Equip({{RANDOM_DMG_RATE, 10}});
    Damage hit = HeroHit();
    std::set<double> values;
    for (int target = 0; target < 200; ++target) {
        hit.ResetCache();
        // Two reads of one hit must agree, or the set would end up with more than one value per
        // target.
        values.insert({hit.Value(), hit.Value()});
    }
    EXPECT_EQ(values.size(), 200u);
    // The roll runs from 20 % below to the stat's 10 % above: 50 × 0.8 = 40 and 50 × 1.1 = 55.
    EXPECT_NEAR(*values.begin(), 40, 0.5);
    EXPECT_NEAR(*values.rbegin(), 55, 0.5);
}

TEST_F(DamageTest, InkWeakensEveryUnitForAWhile) {
    // A cut of 150 % stops at zero and does not turn negative. A hit without an attacker keeps its
    // full amount.
    Battle()->RegisterAtkReduceDebuff(150, 1);
    EXPECT_EQ(HeroHit().Value(), 0);
    EXPECT_EQ(Damage({}, {}, 35).Value(), 35);
    RunFor(1.1);
    EXPECT_EQ(HeroHit().Value(), 50);
}

TEST_F(DamageTest, ZoneBonusesBringTheirOwnBoundaries) {
    Equip({{ZONE_CLOSE_DMG_RATE, 30, 40}, {ZONE_CLOSE_DMG_RATE, 99, 0}, {ZONE_FAR_DMG_RATE, 20, 70}});
    // Both boundaries are inclusive: 40 is still close and 70 already far, while 40.5 lies between
    // them. The bonus with boundary 0 reaches none of these distances.
    const std::pair<float, double> cases[] = {{40, 1.3}, {40.5f, 1}, {70, 1.2}};
    for (const auto& [distance, multiplier] : cases) {
        EXPECT_DOUBLE_EQ(Hero()->StatModule->GetZoneDmgMultiplier(distance), multiplier) << distance;
    }
}

// The unit's zone bonus reaches a hit on an enemy by the enemy's place; without one, the place changes nothing.
TEST_F(DamageTest, AnEnemyTakesTheZoneBonusOfItsPlace) {
    const Ref<Node> zoneRef = Battle()->Dome()->ZoneRefPoint();
    ASSERT_TRUE(zoneRef);
    const float depth = CameraManager::ZoneMaxDistance();
    // With no depth both enemies would stand on the same spot and the test would prove nothing.
    ASSERT_GT(depth, 0);
    const Ref<Enemy> near = SpawnDummy(zoneRef->Position() + Vec2{0, depth * 0.2f});
    const Ref<Enemy> far = SpawnDummy(zoneRef->Position() + Vec2{0, depth * 0.9f});
    const auto taken = [](const Ref<Enemy>& target) {
        Damage hit = HeroHit(target);
        // The return value is the damage that is left, not the part taken off.
        return target->GetDmgReduction(hit);
    };
    EXPECT_DOUBLE_EQ(taken(near), 50);
    EXPECT_DOUBLE_EQ(taken(far), 50);

    Equip({{ZONE_CLOSE_DMG_RATE, 30, 40}, {ZONE_FAR_DMG_RATE, 20, 70}});
    // Places count as percentages of the depth: 20 is within 40, giving 50 × 1.3 = 65, and 90 is
    // beyond 70, giving 50 × 1.2 = 60.
    EXPECT_DOUBLE_EQ(taken(near), 65);
    EXPECT_DOUBLE_EQ(taken(far), 60);
}

}  // namespace
}  // namespace game
