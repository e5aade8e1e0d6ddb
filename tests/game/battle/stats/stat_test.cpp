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
    const Case cases[] = {{ATK, {}, 0, 0, 0},
                          {ATK, {10, 2.5}, 12.5, 0.125, 12.5},
                          {ATK, {0.125}, 0.12, 0.0012, 0.12},
                          {ATK, {0.375}, 0.38, 0.0038, 0.38},
                          {T_1002_APPLY_EXPLOSION, {1, 3, 2}, 3, 0.03, 6},
                          {T_1002_APPLY_EXPLOSION, {-5, -3}, -3, -0.03, -8}};
    for (const Case& c : cases) {
        Stat stat(c.stat);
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
    EXPECT_EQ(stat.GetAllModifiers().back().Key(), "buff");
    EXPECT_EQ(stat.GetValueFromSpecificKeyContain("tow"), 6);
    EXPECT_EQ(stat.Value(), 7);

    Counter changes;
    stat.OnUpdate.AddListener(&changes, &Counter::Count);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource("TOWER"));
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource("tower"));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(stat.Value(), 1);
}

TEST(StatController, AddsItsAncestorsButContainsOnlyItsOwn) {
    StatController player, battle, unit;
    battle.Init({player.StatModel()});
    unit.Init({battle.StatModel()});
    player.AddStat(CRI_RATE, 50, 0, "BASE");
    unit.AddStat(CRI_RATE, 12.34, 0, "tower");
    unit.AddStat(HP, 0, 5, "tower");

    EXPECT_DOUBLE_EQ(unit.Rate(CRI_RATE), 0.6234);
    EXPECT_FALSE(battle.Contains(CRI_RATE));
    EXPECT_FALSE(unit.Contains(HP)) << "a main number of 0 is dropped";

    std::vector<StatModifier> modifiers;
    unit.GetModifiers(CRI_RATE, modifiers);
    ASSERT_EQ(modifiers.size(), 2u);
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

        isCleared ? child->Clear() : child.reset();
        changes.count = 0;
        parent.AddStat(ATK, 1, 0, "CHIP");
        EXPECT_EQ(changes.count, 0);
    }
}

TEST(StatController, AListenerMayRemoveTheStatThatCallsIt) {
    StatController stats;
    stats.AddStat(ATK, 1, 0, "a");
    stats.AddStat(HP, 1, 0, "a");
    stats.AddListener(ATK, &stats, [&] { stats.RemoveStat("a"); });
    stats.RemoveStat("a");
    EXPECT_FALSE(stats.Contains(ATK) || stats.Contains(HP));
}

TEST(StatHelper, FindsTheStatsOfTowersAndElements) {
    using namespace StatHelper;
    EXPECT_EQ(static_cast<int>(GetSkillPctStat(eTowerType::TOWER6)), 30703);
    EXPECT_EQ(GetBaseAtkStat(eTowerType::TOWER10), TOWER_ATK_1011);
    EXPECT_FALSE(MatchBaseAtkStat(NONE, eTowerType::TOWER11));
    EXPECT_EQ(GetStarAddStat(eTowerType::DOME), NONE);
    EXPECT_FALSE(IsCoreSkinEquipStat(NONE));
    EXPECT_EQ(GetTowerTypeByStatPrefix(T_1012_STAR_ADD), eTowerType::TOWER11);
    EXPECT_EQ(GetTowerTypeByStatPrefix(HIT_T_1009_UNKNOWN_PCT), eTowerType::NONE);
    EXPECT_EQ(GetElementByStat(ICE_DMG_RATE), eElement::ICE);

    StatController stats;
    stats.AddStat(FINAL_DMG_RATE, 20, 0, "test");
    stats.AddStat(FINAL_DMG_RATE_1003, 30, 0, "test");
    EXPECT_DOUBLE_EQ(GetFinalDmgMult(stats, eTowerType::TOWER2), 1.5);
    EXPECT_DOUBLE_EQ(GetFinalDmgMult(stats, eTowerType::DOME), 1.2);
}

TEST(StatHelper, ShowsNumbersByTheKindOfStat) {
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
    const double values[] = {10, 0, 5};
    const double subs[] = {0, 0, 3};
    EXPECT_EQ(StatHelper::GetStatFullDesc(stats, values, Color{1, 0, 0, 1}, -1, subs),
              "Attack +10. <color=#FF0000>5%</color> chance to deal <color=#FF0000>x3</color> damage. Dome HP +0");
}

}  // namespace
}  // namespace game
