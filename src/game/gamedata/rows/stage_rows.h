// What stages pay, when dungeons open, and the tables of the shield dungeon. The stages themselves are in stage.h.
#pragma once

#include "game/gamedata/battle_enums.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"

namespace game {

/// What a stage pays on patrol, on a win and at every end.
struct TStageReward {
    QS_COLUMNS(
        (int, id)
        (eStageType, type)
        (int, stage_id)
        (int, patrol_gold)  // the patrol columns are per hour
        (int, patrol_tower_scroll)
        (float, patrol_trait_stone)  // chance, 0 to 1
        (eItem, patrol_chip_id)
        (float, patrol_chip_chance)  // 0 to 1
        (int, gold)  // from here on: a win
        (int, random_tower)
        (int, trait_stone)
        (int, random_equipment_scroll)
        (int, exp)  // also paid on a loss
        (eItem, chip_reward)
        (int, chip_count)
        (eItem, equipment_reward)
        (int, equipment_count)
        (std::vector<eItem>, stage_reward_type)  // won or lost
        (std::vector<int>, stage_reward_value)
        (std::vector<eItem>, stage_clear_reward_type)  // on a win
        (std::vector<int>, stage_clear_reward_value)
    );
};

/// What a lost battle pays: the stage's amount less the offset. A negative offset pays none.
struct TWaveReward {
    QS_COLUMNS(
        (int, id)
        (int, wave)  // the wave reached, 1 to 20
        (int, gold)  // above 0 replaces the offset rule
        (int, gold_offset)
        (float, random_tower)  // above 0 replaces the offset rule
        (int, random_tower_offset)
        (int, trait_stone_offset)
        (int, random_equipment_scroll_offset)
        (int, random_equipment_offset)
        (int, random_chip_offset)
    );
};

/// The three stars of a stage type.
struct TStageProgressReward {
    QS_COLUMNS(
        (int, id)
        (eStageType, type)
        (std::vector<int>, reward_star_premise)  // dome health in percent that each star needs
        (std::vector<eItem>, reward_star1_type)
        (std::vector<int>, reward_star1_value)
        (std::vector<eItem>, reward_star2_type)
        (std::vector<int>, reward_star2_value)
        (std::vector<eItem>, reward_star3_type)
        (std::vector<int>, reward_star3_value)
    );
};

/// What a dungeon stage asks for; 0 asks for nothing.
struct TDungeonUnlock {
    QS_COLUMNS(
        (int, id)
        (eStageType, dungeonType)
        (int, dungeonStage)
        (int, unlockLevel)
        (int, unlockStage)
        (int, unlockEliteStage)
    );
};

/// An advantage of the shield dungeon's enemies.
struct TShieldDungeonBuff {
    QS_COLUMNS(
        (int, index)  // also the number in its text keys
        (int, level)
        (eShieldDungeonBuff, type)
        (std::string, desc)
        (int, nest_count)
        (double, arg1)
        (double, arg2)
        (double, arg3)
        (std::string, icon)
    );
};

/// The daily reward for a number of cleared floors.
struct TShieldDungeonDailyReward {
    QS_COLUMNS(
        (int, index)
        (int, require_floor)
        (std::vector<eItem>, reward_type)
        (std::vector<int>, reward_value)
        (std::vector<int>, display_flag)  // 1 shows the reward
    );
};

/// A one-time reward for cleared floors.
struct TShieldDungeonProgressReward {
    QS_COLUMNS(
        (std::string, Id)
        (int, RequiredClearStage)
        (eItem, ItemId)
        (int, ItemCount)
        (int, Order)
        (bool, IsSpecial)  // highlighted
    );
};

}  // namespace game
