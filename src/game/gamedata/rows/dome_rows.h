// The dome's own growth: its levels and its sciences.
#pragma once

#include "game/battle/stats/stat_id.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"

namespace game {

/// A level of the dome.
struct TDomePromotion {
    QS_COLUMNS(
        (int, id)  // the level
        (int, levelType)  // 1 is a breakthrough
        (std::vector<eStat>, statType)  // the whole set at this level, not an increment
        (std::vector<float>, statValue)
        (eItem, costType)  // the price of reaching this level
        (int, costValue)
    );
};

/// A science.
struct TDomeScience {
    QS_COLUMNS(
        (int, id)
        (int, needLevel)  // dome level
        (eStat, statType)
    );
};

/// A level of a science. A table, despite its name.
struct eDomeScienceLevel {
    QS_COLUMNS(
        (int, id)  // orders the levels of a science
        (int, scienceId)
        (float, statValue)
        (eItem, costType)  // the price of reaching this level
        (int, costValue)
    );
};

}  // namespace game
