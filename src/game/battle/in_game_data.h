// The running tallies of one battle, reached as Facade::InGameData(): the cards taken, the level, the kills, the clock.
#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "framework/pattern/singleton.h"
#include "game/gamedata/battle_enums.h"
#include "game/prelude.h"

namespace game {

struct TTowerAbility;

/// Cards are compared by the identity of their rows.
using CardList = std::vector<const TTowerAbility*>;

/// The cards that one kind of tower has taken. Every fourth is a breakthrough, and raises its rank.
struct AbilityData {
    static constexpr int kCardsPerRank = 4;

    int EffectiveCount() const;
    /// Cards toward the next rank.
    int Count() const { return EffectiveCount() % kCardsPerRank; }
    int Rank() const { return EffectiveCount() / kCardsPerRank + 1; }
    /// The next card completes a rank.
    bool isRankUp() const { return Count() == kCardsPerRank - 1; }

    eTowerType TowerType = eTowerType::NONE;
    /// In the order taken, the placement card included.
    CardList AbilityList;
    /// Cards that the tower counts as having from the start.
    int AdditionalCount = 0;
};

using AbilityTable = base::OrderedMap<eTowerType, AbilityData>;

class InGameData final : public framework::Singleton<InGameData> {
public:
    /// Everything but the speed, which the player keeps from battle to battle.
    void Reset();

    AbilityTable TowerAbilities;
    /// The battle speed chosen in the HUD.
    float TimeScale = 1.f;
    int KillCount = 0;
    int SpawnCount = 0;
    int Level = 0;
    /// Real time, stopped while the pause popup is open.
    engine::Stopwatch PlayTime;
};

}  // namespace game
