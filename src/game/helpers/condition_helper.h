// TODO: the progress of each condition. Only "no condition" holds so far.
#pragma once

#include "game/gamedata/lobby_enums.h"

namespace game {

namespace ConditionHelper {

inline bool IsSatisfied(eConditionType condition, int /*conditionValue*/) {
    return condition == eConditionType::None;
}

}  // namespace ConditionHelper

}  // namespace game
