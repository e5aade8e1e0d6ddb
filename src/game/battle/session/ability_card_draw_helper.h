// Decides which cards a choice offers: first the pool of all that may be offered now, then a weighted draw from it that
// spreads the offer over towers and kinds of card.
#pragma once

#include <set>

#include "game/battle/in_game_data.h"

namespace game::AbilityCardDrawHelper {

/// In table order. Rank zero means the cards that place a tower.
CardList GetAbilityList(bool includeRankZero, bool ignoreLocks);
/// Up to `count` different cards; fewer when the pool runs out.
CardList DrawAbilities(CardList pool, int count);

std::set<int> GetTraitLockedCardIds();
bool IsTowerUnlockedOrPlaced(eTowerType type);
int RemainingTowerSlots();
/// Null when there is nothing with a weight.
const TTowerAbility* WeightedPick(const CardList& candidates);
double EffectiveWeight(const TTowerAbility& ability);

}  // namespace game::AbilityCardDrawHelper
