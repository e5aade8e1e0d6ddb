// The game's object pools and the pooled interface templates. Both are addressed by the names of these members.
#pragma once

#include "base/enum.h"

namespace game {

QS_ENUM(ePoolType, NONE = -1, MAP = 1, UI, FX, DAMAGE_TEXT, UNIT, ENEMY, MISSILE, END);

QS_ENUM(ePoolUi, NONE = -1, CellItemViewCommon = 1, FlyObject, FX_UI_AbilityFlyObj, ItemPercentCellView,
        ItemPercentChipStatCellView, END);

}  // namespace game
