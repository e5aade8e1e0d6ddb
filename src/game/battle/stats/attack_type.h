// How a hit reached its target.
#pragma once

#include "base/enum.h"

namespace game {

QS_ENUM(eAttackType, IMPACT, EXPLOSION);

}  // namespace game
