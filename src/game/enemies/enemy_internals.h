#pragma once

// The members of Enemy that only its own source files need to see.

#include <string>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/pool.h"
#include "game/battle/damage.h"
#include "game/battle/stats/stat.h"
#include "game/enemies/enemy.h"

namespace game {

struct Enemy::DeferredDeath {
    Damage damage;
    /// Which life of its projectile made the hit. A despawned projectile still counts, one given out again does not.
    int missileSerial = 0;
};

struct Enemy::Statuses {
    /// Read every frame and nearly always empty, which a list answers fastest.
    std::vector<std::pair<eStat, Stat>> buffStats;
    base::OrderedMap<std::string, float> slowSources;
    base::OrderedMap<eStat, engine::RoutineHandle> maxHpDots;
};

}  // namespace game
