/*
 * Checks how stage records from the server are parsed and how the stage manager counts levels.
 * Parsing forgives odd or absent fields but rejects a broken record with one warning. Highest
 * levels come from shipped and cached stages together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/spec_databases.h"
#include "game/gamedata/stage_manager.h"
#include "game/support/game_data_test.h"
#include "support/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;

// The waves travel as a string that itself holds JSON, so a record is parsed twice and can break
// at either level.
std::string StageWith(std::string_view waves) {
    return base::Json(base::Json::Object{{"level", 3}, {"type", "elite"}, {"wave_json", waves}}).Dump();
}

TEST(StageRecord, IsReadLeniently) {
    // A single number is read as a list of one, while the string 7 gives an empty list. An unknown
    // spawn type falls back to the enum's default. A tt of 0 is kept, and an absent one becomes
    // -1.
    const auto stage = TStage::FromServerJson(StageWith(
        R"([{"bg": 7, "st": "order", "wrt": "gem", "eg": null, "tt": 0}, {"bg": [7, 8], "st": "?"}, {"bg": "7", "spg": null}])"));
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->type, eStageType::ELITE);
    const std::vector<TWave>& waves = stage->waves;
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_THAT(waves[0].boss_group, ElementsAre(7));
    EXPECT_THAT(waves[1].boss_group, ElementsAre(7, 8));
    EXPECT_THAT(waves[2].boss_group, ElementsAre());
    EXPECT_EQ(waves[0].spawn_type, eSpawnType::ORDER);
    EXPECT_EQ(waves[1].spawn_type, eSpawnType{});
    EXPECT_THAT(waves[0].wave_reward_type, ElementsAre(eItem::GEM));
    EXPECT_EQ(waves[0].tt, 0);
    EXPECT_EQ(waves[1].tt, -1);

    // An unknown type falls back to NORMAL, and null waves still give a stage.
    EXPECT_EQ(TStage::FromServerJson(R"({"type": "boss rush", "wave_json": null})")->type, eStageType::NORMAL);
}

TEST(StageRecord, ABrokenOneGivesNoStageAndAWarning) {
    for (const std::string& json :
         {std::string("{"), std::string(R"({"wave_json": []})"), StageWith("[{"), StageWith(R"([{"ec": "many"}])")}) {
        // A new capture for each record, so the count below covers that record alone.
        const support::LogCapture log;
        EXPECT_FALSE(TStage::FromServerJson(json)) << json;
        EXPECT_EQ(log.Warnings().size(), 1u) << json;
    }
}

using Stages = support::GameDataTest;

TEST_F(Stages, EveryTypeShipsItsStagesAndTheCacheCanAddMore) {
    const Ref<StageManager> stages = StageManager::Inst();
    for (const eStageType type : base::EnumValues<eStageType>()) {
        const int last = stages->GetMaxLevel(type);
        const auto stage = stages->GetStage(type, last);
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->type, type);
        EXPECT_EQ(stage->id, last);
        EXPECT_FALSE(stage->waves.empty());
        EXPECT_FALSE(stages->GetStage(type, last + 1));

        // The number leaves a gap of 19 levels and still becomes the highest level, while an id
        // that is not a number is passed over.
        for (const std::string& id : {std::to_string(last + 20), std::string("bonus")}) {
            RuntimeSpecDataCache::Level().SaveLevelData(StageManager::GetGroup(type), id, 1, "{}");
        }
        EXPECT_EQ(stages->GetMaxLevel(type), last + 20);
    }
}

}  // namespace
}  // namespace game
