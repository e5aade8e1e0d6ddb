// TODO: the record of a hit. Only its kind is here.
#pragma once

#include "base/enum.h"

namespace game {

QS_ENUM(eAttackType, IMPACT, EXPLOSION);

}  // namespace game
