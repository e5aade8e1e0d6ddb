// The styles of text that float up from the field. Each has the template "DamageText_" + its name.
#pragma once

#include "base/enum.h"

namespace game {

QS_ENUM(eDamageTextType, NONE, NORMAL, CRITICAL, STATUS, HEAL_Enemy, HEAL_Dome, HIT);

}  // namespace game
