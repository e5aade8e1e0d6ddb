#pragma once

#include <cstdint>

#include "game/prelude.h"

namespace game {

class Acter;
struct TBuff;

/// A buff as its giver describes it: the row, the source and how strong. Copies share the uid, and one description
/// never lands twice on the same enemy.
struct BuffData {
    /// The source's bonus to the duration of debuffs is multiplied in.
    BuffData(const TBuff* spec, Ref<Acter> acter, double argValue = 1, double durationMult = 1);

    /// The row's arg1, arg2 or arg3, and the same in hundredths.
    double Value(int idx) const;
    double ValueRate(int idx) const;
    /// Rolls the row's chance.
    bool RandomApply() const;

    int64_t uid;
    const TBuff* spec;
    /// None for the auras of enemies.
    Ref<Acter> acter;
    /// Multiplies the duration and, for some kinds, the effect.
    double argValue;
    double durationMult;
};

}  // namespace game
