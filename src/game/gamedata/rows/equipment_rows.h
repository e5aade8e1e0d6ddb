// The hero's equipment and chips. Rarity, slot and grade of a piece are in its item row.
#pragma once

#include "game/battle/stats/stat_id.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

/// A piece of equipment.
struct TEquipment {
    QS_COLUMNS(
        (int, index)
        (eItem, item_id)
        (double, atk_value)
        (int, option_group_id)  // not read
        (int, option_count)  // not read
        (std::int64_t, disassemble_count)  // enchant stones returned
    );
};

/// A level of an equipment slot, from 0.
struct TEquipmentLevel {
    QS_COLUMNS(
        (int, index)
        (int, level)
        (std::int64_t, gold)  // the price of leaving this level
        (std::int64_t, scroll)
        (double, atk_value)
    );
};

/// The scroll that levels a slot.
struct TEquipmentLevelMaterial {
    QS_COLUMNS(
        (int, index)
        (int, equipment_type)  // an eEquipmentType value
        (eItem, item_id)
    );
};

/// A stat that an option can raise.
struct TEquipmentOption {
    QS_COLUMNS(
        (int, id)
        (int, group_id)  // rarity * 100 + grade
        (eStat, stat)
        (double, value)  // not read
        (double, value_sub)  // not read
        (int, enchant_stone_cost)  // not read
    );
};

/// How many options the pieces of a rarity and grade have, and how strong.
struct TEquipmentOptionGrade {
    QS_COLUMNS(
        (int, id)
        (int, rarity)
        (int, grade)
        (int, optionCount)
        (int, minOptionValue)  // not read
        (int, maxOptionValue)
        (int, startMinValue)
        (int, startMaxValue)  // inclusive
    );
};

/// The price of one reroll.
struct TEquipmentOptionPrice {
    QS_COLUMNS(
        (int, id)
        (int, rarity)
        (int, grade)
        (std::vector<eItem>, currencyType)
        (std::vector<int>, defaultPrice)
        (std::vector<eItem>, lockCurrencyType)
        (std::vector<int>, lockPrice)  // extra, per locked option
    );
};

/// How many options a reroll changes.
struct TEquipmentOptionSelectCount {
    QS_COLUMNS(
        (int, id)  // the number of options
        (int, weight)
    );
};

/// By how much a reroll raises an option.
struct TEquipmentOptionSelectValue {
    QS_COLUMNS(
        (int, id)  // the raise
        (int, weight)
    );
};

/// The stats of a chip.
struct TChip {
    QS_COLUMNS(
        (int, id)
        (int, group_id)  // not read
        (eItem, item_id)
        (std::vector<eStat>, stat)
        (std::vector<double>, value)
        (std::vector<double>, value_sub)
        (int, weight)  // not read
    );
};

}  // namespace game
