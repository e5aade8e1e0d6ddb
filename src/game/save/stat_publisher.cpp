/*
 * Sums stats into maps and publishes them to the player's stat controller under a key.
 */
#include "game/save/stat_publisher.h"

#include "framework/helpers/collections.h"
#include "game/battle/stats/stat_id.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"

namespace game {

void AddStat(StatMap& stats, eStat stat, StatValue value) {
    if (stat != eStat::NONE) framework::DictionaryExtension::InsertOrAdd(stats, stat, value);
}

// Clears the key at once, so a second publisher with the same key drops what the first one added.
StatPublisher::StatPublisher(std::string_view key) : _key(key) {
    Facade::Player->StatModule.Controller->RemoveStat(_key);
}

void StatPublisher::Add(eStat stat, StatValue value) const {
    Facade::Player->StatModule.Controller->AddStat(stat, value.ValueMain, value.ValueSub, _key);
}

void StatPublisher::Add(const StatMap& stats) const {
    for (const auto& [stat, value] : stats) Add(stat, value);
}

}  // namespace game
