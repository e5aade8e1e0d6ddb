// What paces the account: levels, traits, and when contents and tutorials open.
#pragma once

#include "game/battle/stats/stat_id.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

/// An account level.
struct TUserLevel {
    QS_COLUMNS(
        (int, id)
        (int, level)
        (int, exp)  // needed to leave this level
        (std::vector<std::string>, reward_id)  // item names, granted on reaching this level
        (std::vector<int>, reward_count)
    );
};

/// One bonus of a trait level; a level may have several rows.
struct TTrait {
    QS_COLUMNS(
        (int, index)
        (int, level)
        (eStat, stat)
        (double, value)
        (double, value_sub)
        (int, card_id)  // an ability card that is withheld below this level, or 0
        (std::int64_t, cost_gold)  // the price of reaching this level
        (std::int64_t, cost_trait_stone)
        (std::string, icon)
    );
};

/// When a feature of the lobby unlocks.
struct TContent {
    QS_COLUMNS(
        (int, index)
        (eContent, contentType)
        (int, unlockStage)  // n asks for n - 1 cleared normal stages; 0 for none
        (int, unlockLevel)
        (bool, showContentUnlock)
        (int, objectRef)  // the eObjectRefType that the unlock notice flies to
    );
};

/// When a tutorial sequence starts.
struct TTutorial {
    QS_COLUMNS(
        (int, index)
        (std::string, sceneType)  // an eSceneType name, or empty for any scene
        (int, unlockStage)
        (int, unlockLevel)
        (std::string, showTutorial)  // the sequence; empty plays nothing
    );
};

}  // namespace game
