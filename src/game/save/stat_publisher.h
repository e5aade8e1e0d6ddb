// How the progression parts hand their stats to the player's stat model: each under a key of its own.
#pragma once

#include <string_view>

#include "base/ordered_map.h"
#include "game/battle/stats/stat_modifier.h"

namespace game {

enum class eStat;

using StatMap = base::OrderedMap<eStat, StatValue>;

/// Sums into the stat's entry. An empty slot (NONE) adds nothing.
void AddStat(StatMap& stats, eStat stat, StatValue value);

/// Takes back everything that was published under the key, and publishes anew.
class StatPublisher {
public:
    explicit StatPublisher(std::string_view key);

    void Add(eStat stat, StatValue value) const;
    void Add(const StatMap& stats) const;

private:
    std::string_view _key;
};

}  // namespace game
