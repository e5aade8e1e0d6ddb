/*
 * Checks the arithmetic of a single Stat, the chains of controllers built on it, and the lookups
 * and texts of StatHelper. A controller is given its parents' models by Init; its reads add their
 * numbers to its own, and a change in a parent reaches listeners on the child. The controller
 * tests therefore change one level and read at another, also from inside a listener, and after a
 * child has been cleared or destroyed.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/battle/stats/stat_controller.h"
#include "game/battle/stats/stat_helper.h"
#include "game/support/game_data_test.h"

namespace game {
namespace {

using enum eStat;
constexpr eStatLayer kDefault = eStatLayer::DEFAULT;

struct Counter {
    int count = 0;
    void Count() { ++count; }
};

TEST(Stat, CombinesAndRoundsHalvesToEven) {
    struct Case {
        eStat stat;
        std::vector<double> numbers;
        double value, rate, valueSub;
    };
    // ATK adds its numbers up, while T_1002_APPLY_EXPLOSION takes the largest: 3 of {1, 3, 2}, and
    // -3 of {-5, -3}, so the search does not start from 0. Its second numbers are still summed.
    // Totals are rounded to two decimals with halves going to the even digit, 0.125 to 0.12 and
    // 0.375 to 0.38, and the rate is the rounded value divided by 100.
    const Case cases[] = {{ATK, {}, 0, 0, 0},
                          {ATK, {10, 2.5}, 12.5, 0.125, 12.5},
                          {ATK, {0.125}, 0.12, 0.0012, 0.12},
                          {ATK, {0.375}, 0.38, 0.0038, 0.38},
                          {T_1002_APPLY_EXPLOSION, {1, 3, 2}, 3, 0.03, 6},
                          {T_1002_APPLY_EXPLOSION, {-5, -3}, -3, -0.03, -8}};
    for (const Case& c : cases) {
        Stat stat(c.stat);
        // The same number goes in as main and second number, which shows where the two are
        // combined differently.
        for (const double number : c.numbers) stat.AddModifier({"test", number, number, kDefault});
        EXPECT_DOUBLE_EQ(stat.Value(), c.value);
        EXPECT_DOUBLE_EQ(stat.ValueRate(), c.rate);
        EXPECT_DOUBLE_EQ(stat.ValueSub(), c.valueSub);
    }
}

TEST(Stat, KeepsLayersInOrderAndReportsOnlyRealChanges) {
    Stat stat(ATK);
    stat.AddModifier({"buff", 1, 0, eStatLayer::BUFF});
    stat.AddModifier({"tower", 2, 0, kDefault});
    stat.AddModifier({"tower", 4, 0, kDefault});
    // The buff was added first but comes last, because the layer decides the order.
    EXPECT_EQ(stat.GetAllModifiers().back().Key(), "buff");
    // Part of a key is enough here, so both tower entries count: 2 + 4 = 6. Removal below needs
    // the whole key in the right case.
    EXPECT_EQ(stat.GetValueFromSpecificKeyContain("tow"), 6);
    EXPECT_EQ(stat.Value(), 7);

    Counter changes;
    stat.OnUpdate.AddListener(&changes, &Counter::Count);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource("TOWER"));
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource("tower"));
    // One notice for the two entries removed together, and none for the attempt that found
    // nothing.
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(stat.Value(), 1);
}

TEST(StatController, AddsItsAncestorsButContainsOnlyItsOwn) {
    StatController player, battle, unit;
    battle.Init({player.StatModel()});
    // The unit is linked only to the battle; the player's numbers reach it through the battle's
    // own link.
    unit.Init({battle.StatModel()});
    player.AddStat(CRI_RATE, 50, 0, "BASE");
    unit.AddStat(CRI_RATE, 12.34, 0, "tower");
    unit.AddStat(HP, 0, 5, "tower");

    // (50 + 12.34) / 100, the player's share and the unit's own.
    EXPECT_DOUBLE_EQ(unit.Rate(CRI_RATE), 0.6234);
    EXPECT_FALSE(battle.Contains(CRI_RATE));
    EXPECT_FALSE(unit.Contains(HP)) << "a main number of 0 is dropped";

    std::vector<StatModifier> modifiers;
    unit.GetModifiers(CRI_RATE, modifiers);
    ASSERT_EQ(modifiers.size(), 2u);
    // The unit's own entries come before those of its ancestors.
    EXPECT_EQ(modifiers[0].Key(), "tower");

    unit.RemoveStat("tower");
    EXPECT_FALSE(unit.Contains(CRI_RATE));
    EXPECT_EQ(unit.Value(CRI_RATE), 50);
}

TEST(StatController, AChildHearsItsParentUntilItIsClearedOrGone) {
    StatController parent;
    Counter changes;
    for (const bool isCleared : {true, false}) {
        auto child = std::make_unique<StatController>();
        child->Init({parent.StatModel()});
        child->AddListener(ATK, &changes, &Counter::Count);
        changes.count = 0;
        parent.AddStat(ATK, 1, 0, "CHIP");
        EXPECT_EQ(changes.count, 1);

        // Either way the parent lives on and is changed again below. In the second turn the child
        // no longer exists, so a link left behind would call into freed memory.
        isCleared ? child->Clear() : child.reset();
        changes.count = 0;
        parent.AddStat(ATK, 1, 0, "CHIP");
        EXPECT_EQ(changes.count, 0);
    }
}

// Totals are kept between reads; each change below, at any level, must show in the very next one, summed level by
// level in the same order as ever.
TEST(StatController, ReadsFollowEveryChangeAtAnyLevel) {
    StatController player, battle, unit;
    battle.Init({player.StatModel()});
    unit.Init({battle.StatModel()});
    // Kept as an object because the same modifier is added and later taken back directly on the
    // unit's model.
    const StatModifier card("card", 0.7, 3, eStatLayer::BUFF);
    // The steps build on each other: each one starts from what the earlier ones left behind.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"player adds", [&] { player.AddStat(CRI_RATE, 0.1, 1, "BASE"); }},
        {"battle adds", [&] { battle.AddStat(CRI_RATE, 0.2, 0, "card"); }},
        {"unit adds", [&] { unit.AddStat(CRI_RATE, 12.345, 0, "tower"); }},
        {"unit adds a buff", [&] { unit.StatModel()->Add(CRI_RATE, card); }},
        {"battle adds another stat", [&] { battle.AddStat(ATK, 5, 0, "card"); }},
        {"player takes its own back", [&] { player.RemoveStat("BASE"); }},
        {"the buff ends", [&] { unit.StatModel()->Remove(card); }},
        {"battle is emptied", [&] { battle.StatModel()->RemoveAll(); }},
        {"battle adds again", [&] { battle.AddStat(CRI_RATE, 0.3, 0, "card"); }},
        {"unit is cleared for reuse", [&] { unit.Clear(); }},
        {"unit starts over", [&] { unit.AddStat(CRI_RATE, 1, 0, "tower"); }},
    };
    // Works out the expected total from each level's own numbers, without the controllers' kept
    // totals. The brackets matter: floating-point sums depend on their order, and the comparisons
    // below are exact.
    const auto levels = [&](eStat stat, auto own) {
        return ((*unit.StatModel()).*own)(stat) +
               (((*battle.StatModel()).*own)(stat) + ((*player.StatModel()).*own)(stat));
    };
    for (const auto& [change, apply] : changes) {
        // Reading first fills the kept totals. Without this a total that missed the change could
        // not be told from one worked out for the first time.
        for (const eStat stat : {CRI_RATE, ATK}) (void)(unit.Value(stat) + unit.Rate(stat) + unit.Contains(stat));
        apply();
        for (const eStat stat : {CRI_RATE, ATK}) {
            EXPECT_EQ(unit.Value(stat), levels(stat, &StatModel::GetDicValue)) << change;
            EXPECT_EQ(unit.Rate(stat), levels(stat, &StatModel::GetDicValueRate)) << change;
            EXPECT_EQ(unit.ValueSub(stat), levels(stat, &StatModel::GetDicValueSub)) << change;
            EXPECT_EQ(unit.RateSub(stat), levels(stat, &StatModel::GetDicValueRateSub)) << change;
            EXPECT_EQ(battle.Value(stat),
                      battle.StatModel()->GetDicValue(stat) + player.StatModel()->GetDicValue(stat));
            std::vector<StatModifier> collected, visited;
            unit.GetModifiers(stat, collected);
            // Both ways of walking the modifiers must give the same entries in the same order.
            unit.ForEachModifier(stat, [&](const StatModifier& modifier) { visited.push_back(modifier); });
            EXPECT_EQ(visited, collected) << change;
        }
    }
    // The unit's 1 plus the battle's 0.3, with nothing left from the player. Clear emptied the
    // unit, but its reads still include its parents.
    EXPECT_EQ(unit.Value(CRI_RATE), 1.3);
    EXPECT_TRUE(battle.Contains(ATK)) << "an emptied stat stays until its source takes it back";
    EXPECT_FALSE(unit.Contains(ATK));
}

// Taking a source back changes its stats one after another, and the listener of each reads in between.
TEST(StatController, AListenerReadsTheChangeThatCallsIt) {
    StatController stats;
    stats.AddStat(ATK, 1, 0, "card");
    stats.AddStat(HP, 2, 0, "card");
    std::vector<double> heard;
    for (const eStat stat : {ATK, HP}) {
        // The stat is captured by value, since the loop variable is gone by the time the listener
        // runs.
        stats.AddListener(stat, &stats, [&, stat] {
            heard.push_back(stats.Value(ATK) + stats.Value(HP));
            heard.push_back(stats.Value(stat));
        });
    }
    stats.RemoveStat("card");
    ASSERT_EQ(heard.size(), 4u);
    // Which stat goes first is left open. If ATK does, its listener still finds the 2 of HP; if HP
    // does, it finds the 1 of ATK. In both cases the listener's own stat already reads 0, and the
    // second call finds both gone.
    EXPECT_THAT(heard, testing::AnyOf(testing::ElementsAre(2, 0, 0, 0), testing::ElementsAre(1, 0, 0, 0)));
}

TEST(StatController, AListenerMayRemoveTheStatThatCallsIt) {
    StatController stats;
    stats.AddStat(ATK, 1, 0, "a");
    stats.AddStat(HP, 1, 0, "a");
    // The inner call takes away the stats the outer call is still working through, including the
    // one whose listener is running, so the outer removal must cope with entries vanishing under
    // it.
    stats.AddListener(ATK, &stats, [&] { stats.RemoveStat("a"); });
    stats.RemoveStat("a");
    EXPECT_FALSE(stats.Contains(ATK) || stats.Contains(HP));
}

TEST(StatHelper, FindsTheStatsOfTowersAndElements) {
    using namespace StatHelper;
    EXPECT_EQ(static_cast<int>(GetSkillPctStat(eTowerType::TOWER6)), 30703);
    // The number in a stat's name runs one ahead of the tower's: 1011 belongs to TOWER10, 1012 to
    // TOWER11 and 1003 to TOWER2.
    EXPECT_EQ(GetBaseAtkStat(eTowerType::TOWER10), TOWER_ATK_1011);
    EXPECT_FALSE(MatchBaseAtkStat(NONE, eTowerType::TOWER11));
    EXPECT_EQ(GetStarAddStat(eTowerType::DOME), NONE);
    EXPECT_FALSE(IsCoreSkinEquipStat(NONE));
    EXPECT_EQ(GetTowerTypeByStatPrefix(T_1012_STAR_ADD), eTowerType::TOWER11);
    // The tower number has to be at the start of the name; here HIT_ comes first, so no tower is
    // found.
    EXPECT_EQ(GetTowerTypeByStatPrefix(HIT_T_1009_UNKNOWN_PCT), eTowerType::NONE);
    EXPECT_EQ(GetElementByStat(ICE_DMG_RATE), eElement::ICE);

    StatController stats;
    stats.AddStat(FINAL_DMG_RATE, 20, 0, "test");
    stats.AddStat(FINAL_DMG_RATE_1003, 30, 0, "test");
    // The general bonus and the tower's own are added before they multiply: 1 + 0.2 + 0.3 = 1.5.
    // The dome gets only the general one, 1.2.
    EXPECT_DOUBLE_EQ(GetFinalDmgMult(stats, eTowerType::TOWER2), 1.5);
    EXPECT_DOUBLE_EQ(GetFinalDmgMult(stats, eTowerType::DOME), 1.2);
}

TEST(StatHelper, ShowsNumbersByTheKindOfStat) {
    // With -1 decimals the kind of stat decides: a percentage keeps its fraction, an attack is
    // shown whole. An explicit count overrides that, and 12.5 then becomes 13, not the even 12
    // that Stat's own rounding would give. A stat that lowers something shows a minus for a
    // positive number, and one that only switches an effect on gives an empty text.
    const std::tuple<eStat, double, int, std::string_view> cases[] = {
        {CRI_RATE, 12.5, -1, "+12.5%"},     {CRI_RATE, 12.5, 0, "+13%"},  {CRI_RATE, 2, -1, "+2%"},
        {ATK, 1234.56, -1, "+1235"},        {ATK, 1234.56, 1, "+1234.6"}, {ENEMY_MOVE_SPD_DOWN_RATE, 10, -1, "-10%"},
        {T_1002_APPLY_EXPLOSION, 1, -1, ""}};
    for (const auto& [stat, value, decimals, text] : cases) {
        EXPECT_EQ(StatHelper::GetValueForDisplay(stat, value, true, true, decimals), text);
    }
}

using StatTexts = support::GameDataTest;

TEST_F(StatTexts, AreNamesWithNumbersOrColouredSentences) {
    const eStat stats[] = {ATK, NONE, CRI_PROC_CHANCE, HP};
    // One number fewer than there are stats: the missing one for HP is shown as +0. NONE adds
    // nothing to the text, not even a separator.
    const double values[] = {10, 0, 5};
    const double subs[] = {0, 0, 3};
    // The colour is used only for numbers inside a sentence; a plain name with its number stays
    // uncoloured. The x3 comes from the proc's second number.
    EXPECT_EQ(StatHelper::GetStatFullDesc(stats, values, Color{1, 0, 0, 1}, -1, subs),
              "Attack +10. <color=#FF0000>5%</color> chance to deal <color=#FF0000>x3</color> damage. Dome HP +0");
}

}  // namespace
}  // namespace game
