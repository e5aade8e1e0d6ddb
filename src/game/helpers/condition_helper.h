// Holds the unlock conditions of the game data against the player's counters and skins.
#pragma once

#include <cstdint>

#include "game/gamedata/lobby_enums.h"

namespace game::ConditionHelper {

inline constexpr int64_t kNoCounter = -1;

/// The value is the count to reach, or a skin's id. A condition without a counter is never satisfied.
bool IsSatisfied(eConditionType condition, int conditionValue);
int64_t GetProgress(eConditionType condition);
bool IsSkinCondition(eConditionType condition);
/// The default skin does not count.
bool HasSkin(eConditionType condition, int skinId);
/// Without the hero and the dome.
int64_t GetUnlockedTowerCount();

}  // namespace game::ConditionHelper
