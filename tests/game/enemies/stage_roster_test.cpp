// The stages are where the player meets the enemies.

#include <gmock/gmock.h>

#include <set>

#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/spec_databases.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/support/game_data_test.h"

namespace game {
namespace {

using StageRoster = support::GameDataTest;

TEST_F(StageRoster, EveryKindThatIsNotOnlySummonedComesInSomeStageAFewAtATime) {
    // The drill is launched by its vessel, the escort ringed round its dominator.
    const std::set<int> onlySummoned = {31005, 51005};
    std::set<int> met;
    for (const eStageType type : base::EnumValues<eStageType>()) {
        for (int level = 1; level <= StageManager::Inst()->GetMaxLevel(type); ++level) {
            const auto stage = StageManager::Inst()->GetStage(type, level);
            ASSERT_TRUE(stage);
            for (const TWave& wave : stage->waves) {
                EXPECT_LE(wave.enemy_group.size(), 5u) << base::EnumName(type) << " " << level << " " << wave.wave;
                met.insert(wave.enemy_group.begin(), wave.enemy_group.end());
                met.insert(wave.boss_group.begin(), wave.boss_group.end());
            }
        }
    }
    for (const TEnemy& row : Facade::Spec()->TEnemy().All()) {
        EXPECT_NE(met.contains(row.uid), onlySummoned.contains(row.uid)) << row.id;
    }
}

}  // namespace
}  // namespace game
