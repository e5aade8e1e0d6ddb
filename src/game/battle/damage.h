// TODO: the record of a hit. Only its kind is here.
#pragma once

#include "base/enum.h"

namespace game {

QS_ENUM(eAttackType, IMPACT, EXPLOSION);
QS_ENUM(eDamageTextType, NONE, NORMAL, CRITICAL, STATUS, HEAL_Enemy, HEAL_Dome, HIT);

struct DamageData {
    double damage = 0;
    eDamageTextType damageTextType = eDamageTextType::NORMAL;
};

}  // namespace game
