/*
 * Counts the upgrade cards of a tower and zeroes the tallies of a battle, held in one shared
 * instance.
 */
#include "game/battle/in_game_data.h"

#include <algorithm>

#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"

namespace game {

// Cards of rank 0 do not count: ranks 0, 1 and 2 with AdditionalCount 1 give 3, so the next card
// completes a rank.
int AbilityData::EffectiveCount() const {
    const auto upgrades = std::ranges::count_if(AbilityList, [](const TTowerAbility* card) { return card->rank != 0; });
    return static_cast<int>(upgrades) + AdditionalCount;
}

void InGameData::Reset() {
    TowerAbilities.clear();
    Level = KillCount = SpawnCount = 0;
    PlayTime.Reset();
}

Ref<InGameData> Facade::InGameData() {
    return game::InGameData::Inst();
}

}  // namespace game
