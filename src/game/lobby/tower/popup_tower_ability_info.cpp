/*
 * Builds one list of ability cards for a tower or the hero, marks each as locked or open, and
 * hands the same list to each rank group, which shows only its own rank. Both ways to fill the
 * popup meet in RebuildCards and differ in the owner, the level compared and the function that
 * finds a card's unlock level. Rank groups keep their slots between calls, so a second fill
 * creates slots only where a rank needs more than before.
 */
#include "game/lobby/tower/popup_tower_ability_info.h"

#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"
#include "game/battle_ui/cards/slot_skill_card.h"
#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

/// The lowest trait level that unlocks the card; 0 when none does.
int TraitLevelOf(const TTowerAbility& card) {
    // Zero also means "nothing found yet", so the first match is taken whatever its level: matches
    // at 12, 5 and 8 give 12, then 5, and stay at 5.
    int lowest = 0;
    for (const TTrait& trait : Facade::Spec()->TTrait().All()) {
        if (trait.card_id == card.id && (lowest == 0 || trait.level < lowest)) lowest = trait.level;
    }
    return lowest;
}

void OnClickAbilityCard(const TTowerAbility* card) {
    if (card) PopupManager::Show<PopupSkillInfo>()->SetData(card);
}

}  // namespace

QS_COMPONENT(AbilityCardRank);
QS_COMPONENT(PopupTowerAbilityInfo);

void AbilityCardRank::Bind(engine::Binder& binder) {
    binder.Field("rank", _rank);
    binder.Field("slotSkillCardPrefab", slotSkillCardPrefab);
    binder.Link("cardParent", _cardParent);
}

void AbilityCardRank::SetData(const std::vector<Entry>& entries) {
    size_t shownCount = 0;
    for (const Entry& entry : entries) {
        if (entry.card->rank != _rank) continue;
        // The count grows only for cards of this rank, so the shown slots fill the cache from the
        // front without gaps.
        const Ref<SlotSkillCard> slot = GetOrCreateSlot(shownCount++);
        slot->SetActive(true);
        slot->Init(entry.card);
        slot->SetLockByUnlock(entry.isLocked, entry.unlockLevel);
    }
    // Slots left over from a longer list are hidden and kept: with five cached and three shown,
    // slots 3 and 4 are switched off.
    for (size_t i = shownCount; i < slotCache.size(); ++i) slotCache[i]->SetActive(false);
    SetActive(shownCount > 0);
}

Ref<SlotSkillCard> AbilityCardRank::GetOrCreateSlot(size_t index) {
    // At most one slot is added per call, so the index must not go past the cache size. The
    // listener is added only on creation; adding it on reuse too would answer one tap several
    // times.
    if (index == slotCache.size()) {
        slotCache.push_back(engine::Instantiate<SlotSkillCard>(slotSkillCardPrefab, _cardParent));
        slotCache.back()->onClick.AddListener(&OnClickAbilityCard);
    }
    return slotCache[index];
}

void PopupTowerAbilityInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("rankCardParents", rankCardParents);
    binder.Link("scroll", _scroll);
}

void PopupTowerAbilityInfo::SetData(eTowerType towerType) {
    const auto tower = PDManager::Data().Tower->Get(towerType);
    // A tower without saved data counts as level 0, so its cards that unlock at level 1 or later
    // show as locked.
    RebuildCards(towerType, tower ? tower->Level : 0, [](const TTowerAbility& card) { return card.UnlockTowerLevel; });
}

void PopupTowerAbilityInfo::SetDataForTrait() {
    RebuildCards(eTowerType::HERO, PDManager::Data().Trait->Level, TraitLevelOf);
}

void PopupTowerAbilityInfo::RebuildCards(eTowerType owner, int level, int (*unlockLevelOf)(const TTowerAbility&)) {
    std::vector<AbilityCardRank::Entry> entries;
    for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
        if (card.tower_type != owner) continue;
        const int unlockLevel = unlockLevelOf(card);
        // Reaching the unlock level is enough: a card for level 5 is locked at 4 and open at 5. An
        // unlock level of 0 from TraitLevelOf therefore doesn't lock a card at trait level 0 or
        // above.
        entries.push_back({&card, level < unlockLevel, unlockLevel});
    }
    // Sorting once here also fixes the order inside each rank, since SetData goes through the
    // entries in sequence.
    std::ranges::sort(entries, {}, [](const AbilityCardRank::Entry& entry) { return entry.card->id; });

    for (const auto& rank : rankCardParents) rank->SetData(entries);
    _scroll->ScrollToStart();
}

}  // namespace game
