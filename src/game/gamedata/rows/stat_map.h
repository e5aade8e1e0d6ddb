// The rule of the rows' derived stat maps: a row names each stat once.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "base/ordered_map.h"
#include "game/battle/stats/stat_id.h"

namespace game {

template <class Value>
void AddOnce(base::OrderedMap<eStat, Value>& stats, eStat stat, std::type_identity_t<Value> value) {
    if (!stats.try_emplace(stat, std::move(value)).second) {
        throw std::invalid_argument("the row has the stat " + base::EnumName(stat) + " twice");
    }
}

}  // namespace game
