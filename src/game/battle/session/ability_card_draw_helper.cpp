/*
 * Filters the card table by the state of the battle and the saved progress, then draws an offer by
 * weight. GetAbilityList returns pointers to the rows that may be taken now; DrawAbilities moves
 * picks one by one from its own copy of that pool into an Offer, which knows what the earlier
 * picks leave room for. Nothing is kept between calls, so a pool goes stale once a card is taken
 * or a tower is placed.
 */
#include "game/battle/session/ability_card_draw_helper.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_model.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"

namespace game::AbilityCardDrawHelper {
namespace {

constexpr int kHighestCardRank = 3;

bool IsPlacement(const TTowerAbility& card) {
    return card.rank == 0;
}

bool IsBreakthrough(const TTowerAbility& card) {
    return card.abilityType == eAbilityType::BREAKTHROUGH;
}

std::span<const Ref<Acter>> PlacedUnits() {
    const Ref<InGameManager> battle = InGameManager::Inst();
    return battle ? battle->Towers() : std::span<const Ref<Acter>>();
}

bool IsPlaced(eTowerType type) {
    return std::ranges::any_of(PlacedUnits(), [type](Ref<Acter> unit) { return unit->TowerType() == type; });
}

/// Null for a tower without cards in this battle.
const AbilityData* CardsOf(eTowerType type) {
    const AbilityTable& table = InGameData::Inst()->TowerAbilities;
    return table.contains(type) ? &table.at(type) : nullptr;
}

bool IsTaken(int cardId) {
    return std::ranges::any_of(InGameData::Inst()->TowerAbilities, [cardId](const auto& entry) {
        return std::ranges::count(entry.second.AbilityList, cardId, &TTowerAbility::id) > 0;
    });
}

// A tower without a saved record passes. With one, being placed stands in for being unlocked, but
// the level still counts: a placed tower of level 3 fails a card whose UnlockTowerLevel is 4.
bool IsUnlockedByTower(const TTowerAbility& card) {
    const auto record = PDManager::Data().Tower->Get(card.tower_type);
    return !record || (IsTowerUnlockedOrPlaced(card.tower_type) && record->Level >= card.UnlockTowerLevel);
}

// One of need_abilities is enough, held by any tower; a list that is empty or all zeros asks for
// none. A partner tower, if named, must have cards in this battle and have reached
// need_tower_rank.
bool HasPrerequisites(const TTowerAbility& card) {
    const bool needsNoCard = std::ranges::all_of(card.need_abilities, [](int id) { return id == 0; });
    if (!needsNoCard && std::ranges::none_of(card.need_abilities, IsTaken)) return false;
    if (card.need_tower == eTowerType::NONE) return true;
    const AbilityData* partner = CardsOf(card.need_tower);
    return partner && partner->Rank() >= card.need_tower_rank;
}

bool CanUpgradeWith(const TTowerAbility& card) {
    const AbilityData* held = CardsOf(card.tower_type);
    if (card.rank < 1 || card.rank > kHighestCardRank || !held || !IsPlaced(card.tower_type)) return false;
    // The last test keeps two sorts apart: while isRankUp() holds only breakthrough cards pass,
    // otherwise only the others. A max_count of 2 lets a card through with one copy held and stops
    // it with two.
    return std::ranges::count(held->AbilityList, card.id, &TTowerAbility::id) < card.max_count &&
           held->Rank() >= card.rank && HasPrerequisites(card) && held->isRankUp() == IsBreakthrough(card);
}

/// One offer in the making. All of its cards must be fit to be taken together.
class Offer {
public:
    const CardList& Cards() const { return _cards; }

    bool HasRoomFor(const TTowerAbility& card) const {
        if (IsPlacement(card)) return _newTowers < RemainingTowerSlots();
        return IsBreakthrough(card) || UpgradesFor(card.tower_type) < RemainingNormalUntilRankUp(card.tower_type);
    }

    /// A tower is offered any number of plain cards, but one of each special kind.
    bool RepeatsKindOf(const TTowerAbility& card) const {
        return card.abilityType != eAbilityType::NORMAL && std::ranges::any_of(_cards, [&](const TTowerAbility* other) {
                   return other->tower_type == card.tower_type && other->abilityType == card.abilityType;
               });
    }

    void Add(const TTowerAbility& card) {
        _cards.push_back(&card);
        if (IsPlacement(card)) ++_newTowers;
    }

private:
    static int RemainingNormalUntilRankUp(eTowerType type) {
        const AbilityData* held = CardsOf(type);
        // The minus one leaves a place for the breakthrough, which HasRoomFor lets past this
        // limit. If kCardsPerRank were 5 and Count() 2, the offer could hold 5 - 1 - 2 = 2
        // upgrades for the tower.
        return AbilityData::kCardsPerRank - 1 - (held ? held->Count() : 0);
    }

    int UpgradesFor(eTowerType type) const {
        return static_cast<int>(std::ranges::count_if(_cards, [type](const TTowerAbility* card) {
            return card->tower_type == type && !IsPlacement(*card) && !IsBreakthrough(*card);
        }));
    }

    CardList _cards;
    int _newTowers = 0;
};

}  // namespace

CardList GetAbilityList(bool includeRankZero, bool ignoreLocks) {
    const std::set<int> traitLocked = ignoreLocks ? std::set<int>() : GetTraitLockedCardIds();
    const bool canPlace = includeRankZero && RemainingTowerSlots() > 0;

    CardList pool;
    for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
        if (!ignoreLocks && (traitLocked.contains(card.id) || !IsUnlockedByTower(card))) continue;
        // The rules of the battle hold even when locks are ignored.
        if (IsPlacement(card) ? canPlace && !IsPlaced(card.tower_type) : CanUpgradeWith(card)) pool.push_back(&card);
    }
    return pool;
}

CardList DrawAbilities(CardList pool, int count) {
    Offer offer;
    const auto drawWhile = [&](auto isWanted) {
        while (std::ssize(offer.Cards()) < count) {
            CardList candidates = pool;
            // Filtered anew for each pick, since the last one may have used up a tower slot or a
            // tower's upgrades.
            std::erase_if(candidates,
                          [&](const TTowerAbility* card) { return !isWanted(*card) || !offer.HasRoomFor(*card); });
            const TTowerAbility* picked = WeightedPick(candidates);
            if (!picked) return;
            offer.Add(*picked);
            std::erase(pool, picked);
        }
    };
    // Variety first; if that leaves places empty, kinds may repeat.
    drawWhile([&](const TTowerAbility& card) { return !offer.RepeatsKindOf(card); });
    // Breakthroughs stay barred here, so an offer holds at most one for each tower.
    drawWhile([](const TTowerAbility& card) { return !IsBreakthrough(card); });
    return offer.Cards();
}

std::set<int> GetTraitLockedCardIds() {
    std::set<int> locked;
    for (const TTrait& trait : Facade::Spec()->TTrait().All()) {
        if (trait.level > PDManager::Data().Trait->Level && trait.card_id != 0) locked.insert(trait.card_id);
    }
    return locked;
}

bool IsTowerUnlockedOrPlaced(eTowerType type) {
    const auto record = PDManager::Data().Tower->Get(type);
    return IsPlaced(type) || !record || record->IsUnlocked();
}

int RemainingTowerSlots() {
    return std::max(0, BattleModeBase::MAX_SPAWN_COUNT - static_cast<int>(PlacedUnits().size()));
}

const TTowerAbility* WeightedPick(const CardList& candidates) {
    double total = 0;
    for (const TTowerAbility* card : candidates) total += EffectiveWeight(*card);
    if (total <= 0) return nullptr;

    double roll = engine::Engine::Random().Range(0.f, static_cast<float>(total));
    for (const TTowerAbility* card : candidates) {
        // The card whose weight takes the roll below zero wins: with weights 2, 3 and 5, a roll of
        // 4 leaves 2, then -1, so the second is picked.
        roll -= EffectiveWeight(*card);
        if (roll < 0) return card;
    }
    // Reached when rounding leaves a remainder. The list cannot be empty here, since its total was
    // above zero.
    return candidates.back();
}

double EffectiveWeight(const TTowerAbility& ability) {
    if (!IsBreakthrough(ability)) return ability.weight;
    // A rate of 0.5 turns a weight of 10 into 15.
    return ability.weight * (1 + Facade::Player->StatModule.Controller->Rate(eStat::BREAKTHROUGH_DROP_RATE));
}

}  // namespace game::AbilityCardDrawHelper
