// The tables of the Ark event. The payload may carry them, so they are loaded and kept; nothing reads them.
#pragma once

#include "game/gamedata/battle_enums.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"

namespace game {

// Counts from 1, so the zero that a column starts with is none of these grades.
QS_ENUM(eArkGrade, LOW = 1, MID, HIGH, ELITE);

// NONE is 1, a value of its own, and differs from the zero of a column that was never filled.
QS_ENUM(eArkLimitType, NONE = 1, SEASON, ACCOUNT);

QS_ENUM(eArkModuleState, NORMAL = 1, PASS);

// Only the first value is written out and the others follow by position: BATTLE_START_DRAW is 2,
// DMG_UP_VS_CLASS 3. An entry put in the middle shifts the number of each one after it.
QS_ENUM(eArkModule,
    CARD_OPTION_ADD = 1, BATTLE_START_DRAW, DMG_UP_VS_CLASS, ENEMY_COUNT_DOWN, ELITE_DMG_DOWN, BATTLE_START_SHIELD,
    LOW_HP_DMG_UP, REWARD_DOUBLE_CHANCE, PACK_EXTRA_DRAW, DMG_UP_PER_MODULE, ATK_UP_PER_CARD, UPGRADE_COST_CAP,
    HP_LOSS_COOLDOWN_RESET, DOME_REGEN, DOME_HP_FROM_ATK, TIME_DRAW, PULSE_DAMAGE, PULSE_SLOW, IMMUNE_STACK,
    ELITE_HP_DOWN, HEAL_SUPPRESS, LOW_HP_DRAW, TIME_DMG_UP, KILL_HEAL_CHANCE, DOME_DMG_REDUCTION,
    EXPLODE_DMG_REDUCTION, CARD_GAIN_GOLD, WIN_SP_GOLD_UP, SP_PACK_COST_CAP, RANDOM_TOWER_DMG_UP,
    RANDOM_TOWER_COOLDOWN, MODULE_GAIN_SP_GOLD, PACK_COST_DOWN, PATROL_BOOST);

// A list column starts empty. Its type may hold no comma outside parentheses, as a map's would,
// because the column macro would split there.
struct TArkBanSet {
    QS_COLUMNS(
        (int, set_id)
        (std::vector<eTowerType>, tower_type)
    );
};

struct TArkCard {
    QS_COLUMNS(
        (int, id)
        (eAbilityType, card_type)
        (bool, is_module)
        (int, unlock_floor)
    );
};

// The key is id, so a grade may appear in many rows.
struct TArkEnemyPool {
    QS_COLUMNS(
        (int, id)
        (eArkGrade, grade)
        (int, enemy_uid)
    );
};

struct TArkExchange {
    QS_COLUMNS(
        (int, id)
        (eItem, item)
        (int, item_count)
        (int, cost)
        (eArkLimitType, limit_type)
        (int, limit_count)
        (int, unlock_floor)
    );
};

// Keyed by the floor itself. hp_rate has 64 bits, while the other rates are plain ints and hold
// far smaller numbers.
struct TArkFloor {
    QS_COLUMNS(
        (int, floor)
        (eArkGrade, grade)
        (int, enemy_count)
        (int, elite_count)
        (std::int64_t, hp_rate)
        (int, atk_rate)
        (int, elite_hp_rate)
        (std::vector<eItem>, reward_item)
        (std::vector<int>, reward_count)
    );
};

// The three arguments are untyped doubles that start at 0, so an argument left out cannot be told
// from a written 0. The text keys declare no reference to another table.
struct TArkModule {
    QS_COLUMNS(
        (int, id)
        (std::string, name_key)
        (std::string, desc_key)
        (eArkModuleState, state)
        (bool, in_battle)
        (eArkModule, type)
        (double, arg1)
        (double, arg2)
        (double, arg3)
        (std::string, icon)
    );
};

// The table's key is id, as the first column; the column called key is ordinary text.
struct TArkOption {
    QS_COLUMNS(
        (int, id)
        (int, EventId)
        (std::string, key)
        (double, value)
    );
};

struct TArkPack {
    QS_COLUMNS(
        (int, id)
        (eItem, cost_item)
        (int, cost_base)
        (int, cost_step)
        (int, unlock_floor)
        (std::vector<int>, weight)
    );
};

// Keyed by level, so a level has one row, which holds the free and the paid lists together.
struct TArkPass {
    QS_COLUMNS(
        (int, level)
        (int, require_floor)
        (std::vector<eItem>, free_item)
        (std::vector<int>, free_count)
        (std::vector<eItem>, paid_item)
        (std::vector<int>, paid_count)
    );
};

// Keyed by tier. Moving another column to the front would change the key, here as in the other
// tables.
struct TArkRankTier {
    QS_COLUMNS(
        (int, tier)
        (int, rank_max)
        (int, require_floor)
        (std::vector<eItem>, reward_item)
        (std::vector<int>, reward_count)
        (int, frame_id)
    );
};

}  // namespace game
