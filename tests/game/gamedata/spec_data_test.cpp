/*
 * Checks the loading of game data from packed payloads into typed tables, and what is derived from
 * the rows afterwards. Helpers turn row structs into sheets and sheets into a payload; the fixture
 * loads it into the shared data manager and then runs the pass that links rows and fills options.
 * Tests read the result through tables, static row lookups and SpecCall. Since a load replaces the
 * shared tables, a test must put in every row it wants to find.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/gamedata/all_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_column_snapshot.h"
#include "game/gamedata/spec_databases.h"
#include "game/gamedata/spec_extension.h"
#include "game/support/game_data_test.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/sheet_writer.h"
#include "storage/spec/spec_version.h"
#include "support/log_capture.h"

namespace game {
namespace {

using base::Json;

base::Bytes PayloadOf(Json::Object sheets) {
    return storage::WritePayload(Json::Object{{"sheets", std::move(sheets)}});
}

// The columns come from the snapshot, so the name must be one it knows: the result of Find is
// dereferenced unchecked. Rows are passed as raw cells, which lets a test build malformed ones.
Json SheetOf(std::string_view name, Json::Array rows) {
    const SpecSheet& sheet = *SpecColumnSnapshot::Find(name);
    return storage::WriteSheet({std::string(name), sheet.ColumnNames, sheet.ColumnTypes}, std::move(rows));
}

// Names the sheet after the row type and returns a name and sheet pair, so several calls can be
// listed in one Json::Object. An empty list gives a sheet with columns but no rows.
template <class Row>
Json::Member Sheet(std::initializer_list<Row> rows) {
    Json::Array cells;
    for (const Row& row : rows) cells.push_back(storage::WriteRow(row));
    return {std::string(base::TypeName<Row>()), SheetOf(base::TypeName<Row>(), std::move(cells))};
}

class SpecDataTest : public support::GameDataTest {
protected:
    // Loading and linking are two steps, and derived fields and options need the second.
    void Load(Json::Object sheets) {
        // A failure here leaves just this helper, so InitSpecData is skipped but the calling test
        // runs on.
        ASSERT_TRUE(_spec->Load(PayloadOf(std::move(sheets)), 7));
        _spec->InitSpecData();
    }

    Ref<SpecDataManager> _spec = Facade::Spec();
    support::LogCapture _log;
};

TEST(SpecColumns, AreTheOnesThatServedPayloadsCarry) {
    std::map<std::string, int> counts;
    for (const SpecSheet& sheet : SpecColumnSnapshot::Sheets()) {
        for (const std::string& type : sheet.ColumnTypes) {
            const std::size_t colon = type.find(':');
            // Types with a colon are counted by the part up to and including it, so columns of
            // different enums share the one entry enum: in the map.
            ++counts[colon == std::string::npos ? type : type.substr(0, colon + 1)];
        }
    }
    const std::map<std::string, int> expected = {{"int", 247},    {"long", 16},    {"float", 8},   {"double", 88},
                                                 {"bool", 18},    {"string", 70},  {"int[]", 26},  {"float[]", 8},
                                                 {"double[]", 2}, {"string[]", 3}, {"enum:", 122}, {"enum[]:", 32},
                                                 {"string:", 2}};
    // Compares whole maps, so a column type that is not listed fails as well as a wrong count.
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(SpecColumnSnapshot::Find("TAttendance7Day")->ColumnNames[5], "progress Type");
    EXPECT_EQ(base::EnumValues<eItem>().size(), 1903u);
    EXPECT_EQ(base::EnumValues<eStat>().size(), 575u);
}

TEST_F(SpecDataTest, OfTwoEqualKeysATableKeepsTheLastAndTheOptionsTheFirst) {
    const std::uint64_t stampBefore = _spec->OptionsStamp();
    // TUnknown names no table and its value is not even a sheet; the load must still succeed.
    Load({Sheet<TOption>({{"ATK_DEFAULT", 10}, {"ATK_DEFAULT", 20}, {"IAP_INSPECTION", 0.5}}), {"TUnknown", 1}});
    EXPECT_NE(_spec->OptionsStamp(), stampBefore) << "what keeps an option must read it again";

    // The row list keeps both duplicates. Lookup by key gives the later 20, while the option store
    // holds on to the first 10 and logs the value it turned away.
    EXPECT_EQ(_spec->TOption().All().size(), 3u);
    EXPECT_EQ(_spec->TOption().Get("ATK_DEFAULT")->value, 20);
    EXPECT_EQ(SpecCall::Option(eOption::ATK_DEFAULT), 10);
    EXPECT_TRUE(_log.Contains("key: ATK_DEFAULT, value: 20"));
    // The option is 0.5, so a fraction counts as switched on; cutting it to an integer would give
    // 0.
    EXPECT_TRUE(SpecCall::IsIapInspection());
    EXPECT_THROW(SpecCall::Option(eOption::ENERGY_MAX), std::out_of_range);
    // A table whose sheet is absent from the payload ends up empty instead of keeping its earlier
    // rows.
    EXPECT_TRUE(_spec->TTower().All().empty());
    EXPECT_EQ(storage::SpecVersion::Game, 7);

    _spec->Dispose();
    EXPECT_THROW(SpecCall::Option(eOption::ATK_DEFAULT), std::out_of_range);
}

TEST_F(SpecDataTest, ABadPayloadIsNamedAndLeavesEveryTableAsItWas) {
    // Puts a valid, empty TBuff sheet beside the broken one. A loader that swapped tables while
    // still reading could replace the TBuff rows before it met the error.
    const auto after = [](std::string name, Json sheet) {
        return PayloadOf(Json::Object{Sheet<TBuff>({}), {std::move(name), std::move(sheet)}});
    };
    // The cases go from outside in: no bytes, a block that cannot be unpacked, a valid block
    // holding just the number 5, then a nil row, a nil key, a nil required column, a value of the
    // wrong type and a sheet with another table's name and columns. Rows are counted from 1 in the
    // messages.
    const std::pair<base::Bytes, std::string_view> cases[] = {
        {{}, "입력 0 bytes"},
        {{0, 0, 0, 9, 1, 2}, "입력 6 bytes"},
        {storage::LZ4SizePrefixedBlock::Compress(Json(5).ToMessagePack()), "Spec 로드 실패"},
        {after("TOption", SheetOf("TOption", {nullptr})), "sheet 'TOption', row 1: the row is nil"},
        {after("TOption", SheetOf("TOption", {Json(Json::Array{nullptr, 1})})), "sheet 'TOption', row 1: key is nil"},
        {after("TShop", SheetOf("TShop", {Json(Json::Array{"gems", 0, 0, nullptr})})), "ProductId is nil"},
        {after("TTrait", SheetOf("TTrait", {Json(Json::Array{1, "high"})})), "sheet 'TTrait', row 1, column 'level'"},
        {after("TUserLevel", SheetOf("TOption", {})), "sheet 'TUserLevel'"}};

    // The address of the rows is compared, not their content, so even a reload of equal rows would
    // be noticed.
    const TBuff* buffs = _spec->TBuff().All().data();
    const int version = storage::SpecVersion::Game;
    for (const auto& [payload, message] : cases) {
        _log.Clear();
        // Offers a higher version, so that a version stored before the failure would show up
        // below.
        EXPECT_FALSE(_spec->Load(payload, version + 1));
        EXPECT_TRUE(_log.Contains(message)) << message;
        EXPECT_EQ(_spec->TBuff().All().data(), buffs);
        EXPECT_EQ(storage::SpecVersion::Game, version);
    }
}

TEST_F(SpecDataTest, AReloadDropsTheCachesAndKeepsTheOldRowsAlive) {
    // The number marks the generation of the rows. Two rows share each type and prefab name, and
    // just the first carries the number, so a lookup that returned the second would fail too.
    const auto loadWith = [this](double number) {
        Load({Sheet<TBuff>({{.index = 1, .type = eBuff::SLOW, .retention = number}, {.index = 2, .type = eBuff::SLOW}}),
              Sheet<TTowerMissile>(
                  {{.id = 1, .prefab_name = "Bolt", .attack_rate = number}, {.id = 2, .prefab_name = "Bolt"}})});
    };
    loadWith(1);
    // These lookups run before the reload, so any cache behind them is filled with rows of the
    // first load.
    const TBuff* oldBuff = TBuff::GetFirstByType(eBuff::SLOW);
    EXPECT_EQ(TTowerMissile::GetByPrefabName("Bolt")->attack_rate, 1);

    loadWith(2);
    EXPECT_EQ(TBuff::GetFirstByType(eBuff::SLOW)->retention, 2);
    EXPECT_EQ(TTowerMissile::GetByPrefabName("Bolt")->attack_rate, 2);
    // The pointer from before the reload is read again here, so replaced rows must stay allocated
    // and unchanged.
    EXPECT_EQ(oldBuff->retention, 1);
}

TEST_F(SpecDataTest, RowsDeriveTheirStatsAndReferences) {
    // The tower's CRI_RATE has just a sub value and is left out of its stats, yet the same pair on
    // an ability is kept. Card 9 is listed at tower levels 4 and 2, and the test expects 4, the
    // first of them.
    Load({Sheet<TTower>({{.id = 1,
                          .attack = 2,
                          .stat_a = eStat::PIERCE_COUNT,
                          .arg_a = 3,
                          .stat_b = eStat::CRI_RATE,
                          .arg_b_s = 5}}),
          Sheet<TTowerAbility>({{.id = 9, .stat_b = eStat::CRI_RATE, .arg_b_s = 5}}),
          Sheet<TTowerLevelUp>({{.index = 1, .level = 4, .card_id = 9}, {.index = 2, .level = 2, .card_id = 9}}),
          Sheet<TEnemy>({{.id = "enemy_1",
                          .hp = 80,
                          .resist_damage_1 = eElement::ICE,
                          .resist_value_1 = -30,
                          .resist_damage_2 = eElement::MECH}}),
          Sheet<TItem>({{.type_string = "GEM"}}), Sheet<TChest>({{.id = 1, .reward_id = eItem::GEM}}),
          Sheet<ServerPriceTemplate>({{"tier_1", 0.99f}}),
          Sheet<TShop>({{.Id = "gems", .ProductId = "tier_1"}, {.Id = "free"}})});

    const auto& towerStats = _spec->TTower().Get(1)->towerStats;
    EXPECT_EQ(towerStats.at(eStat::TOWER_ATK).ValueMain, 2);
    EXPECT_EQ(towerStats.at(eStat::PIERCE_COUNT).ValueMain, 3);
    EXPECT_FALSE(towerStats.contains(eStat::CRI_RATE));
    EXPECT_EQ(_spec->TTowerAbility().Get(9)->towerStats.at(eStat::CRI_RATE).ValueSub(), 5);
    EXPECT_EQ(_spec->TTowerAbility().Get(9)->UnlockTowerLevel, 4);

    const TEnemy& enemy = *_spec->TEnemy().Get("enemy_1");
    EXPECT_EQ(enemy[eStat::ICE_DEF_RATE], -30);
    // The second resistance names an element but no value, so it creates no entry and the lookup
    // throws.
    EXPECT_THROW(enemy[eStat::MECH_DEF_RATE], std::out_of_range);

    EXPECT_EQ(_spec->TChest().Get(1)->SpecItem->Type, eItem::GEM);
    EXPECT_EQ(_spec->TShop().Get("gems")->ProductIdToData->Price, 0.99f);
    // A shop row without a product id is allowed and simply has no price data.
    EXPECT_EQ(_spec->TShop().Get("free")->ProductIdToData, nullptr);
    // The linking pass may run once per load; a repeat over the same rows throws.
    EXPECT_THROW(_spec->InitSpecData(), std::invalid_argument);
}

TEST_F(SpecDataTest, ACardDescriptionShowsTheSubValueOnlyBesideALoneValue) {
    _spec->InitLocalizeData(R"({"Stable": [{"key": "TowerAbility_Desc_-1", "en": "<<{0}>> and {1}"}]})");
    TTowerAbility card{.id = -1, .stat_a = eStat::ATK, .arg_a = 10, .arg_a_s = 1.5};
    // With one stat, {1} takes its sub value 1.5. Once stat_c is set, {1} takes that stat's -5 and
    // the sub value is no longer shown. The marks << and >> are removed.
    EXPECT_EQ(card.GetDescLocalize(), "+10 and +1.5");
    card.stat_c = eStat::HP;
    card.arg_c = -5;
    EXPECT_EQ(card.GetDescLocalize(), "+10 and -5");
}

TEST_F(SpecDataTest, LevelsAreCountedInTheOrderOfTheirIds) {
    using namespace SpecExtension;
    // The ids are out of order on purpose. Sorted, skin 1 has 10, 20 and 30 as levels 1 to 3, so
    // level 3 is id 30; id 5 belongs to skin 2 and does not count.
    Load({Sheet<TCoreSkinLevel>(
              {{.id = 30, .skinId = 1}, {.id = 5, .skinId = 2}, {.id = 10, .skinId = 1}, {.id = 20, .skinId = 1}}),
          Sheet<TDomeScience>({{3, 5}, {2, 5}, {9, 1}, {1, 6}}),
          Sheet<TStageReward>({{.id = 1, .type = eStageType::NORMAL, .stage_id = 5},
                               {.id = 2, .type = eStageType::ELITE, .stage_id = 5}})});

    const auto skins = _spec->TCoreSkinLevel();
    EXPECT_EQ(GetMaxLevel(skins, 1), 3);
    EXPECT_EQ(GetBySkinLevel(skins, 1, 3)->id, 30);
    EXPECT_EQ(GetBySkinLevel(skins, 1, 0), nullptr);
    EXPECT_EQ(GetBySkinLevel(skins, 1, 4), nullptr);

    const auto sciences = _spec->TDomeScience();
    // Sorted by promotion level, then by id: 9 at level 1, then 2 and 3 at level 5. Science 1
    // needs level 6 and is left out.
    EXPECT_THAT(GetUnlockedByPromotionLevel(sciences, 5), testing::ElementsAre(sciences[9], sciences[2], sciences[3]));
    EXPECT_EQ(GetByStage(_spec->TStageReward(), 5, eStageType::ELITE)->id, 2);
    // A table without rows has the highest level 0, so a loop that starts at level 1 does not run.
    EXPECT_EQ(GetMaxLevel(_spec->TDomePromotion()), 0);
    EXPECT_EQ(GetMaxLevel(_spec->TPassLevel(), 1), 0);
}

TEST_F(SpecDataTest, TheCacheIsUsedUnlessTheShippedDataIsNewer) {
    const int shipped = SpecDataResourceLoader::Spec().GetSpecGameVersion();
    // The cached payload has no sheets, so an empty tower table tells that the cache was loaded
    // and a filled one that the shipped data was.
    const base::Bytes empty = PayloadOf(Json::Object{});
    // Equal versions go to the cache; it loses just when its version is lower.
    for (const auto& [cached, usesCache] : {std::pair{shipped - 1, false}, {shipped, true}, {shipped + 1, true}}) {
        ASSERT_TRUE(RuntimeSpecDataCache::Spec().SaveSpecGame(cached, empty));
        ASSERT_TRUE(_spec->LoadFromLatestCache());
        EXPECT_EQ(_spec->TTower().All().empty(), usesCache);
    }
}

}  // namespace
}  // namespace game
