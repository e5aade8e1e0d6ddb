/*
 * Shows one tower card in the panel that fits its type, with the other panels hidden. The normal
 * and breakthrough panels show the card alone, the combination panel adds the two towers it takes,
 * and the chain panel rebuilds the whole chain from the cards' requirements. Nothing is kept
 * between calls: each SetData works from the card it is given, which must not be null.
 */
#include "game/battle_ui/popups/popup_skill_info.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_skill_card.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

/// Only the first of a card's requirements leads back.
const TTowerAbility* PreviousLink(const TTowerAbility& card) {
    // A card without requirements, an id that is not in the table and a required card of another
    // type each end the walk back.
    if (card.need_abilities.empty()) return nullptr;
    const TTowerAbility* previous = Facade::Spec()->TTowerAbility().Get(card.need_abilities.front());
    return previous && previous->abilityType == eAbilityType::CHAIN ? previous : nullptr;
}

const TTowerAbility* NextLink(const TTowerAbility& card) {
    // Cards hold no link forward, so the whole table is searched for a chain card that names this
    // one. If several do, the first in table order is taken.
    for (const TTowerAbility& next : Facade::Spec()->TTowerAbility().All()) {
        const auto& needs = next.need_abilities;
        if (next.abilityType == eAbilityType::CHAIN && std::count(needs.begin(), needs.end(), card.id) > 0)
            return &next;
    }
    return nullptr;
}

/// Stops short of a card that it has passed, so a circle in served data does no harm.
CardList Walk(const TTowerAbility* card, const TTowerAbility* (*step)(const TTowerAbility&)) {
    CardList path;
    // Cards are compared by address, which works because both steps return rows of the same table
    // and not copies.
    for (; card && std::find(path.begin(), path.end(), card) == path.end(); card = step(*card)) path.push_back(card);
    return path;
}

}  // namespace

QS_COMPONENT(SlotNeedAbility);
QS_COMPONENT(PanelSkillNormal);
// The breakthrough panel has a scene name of its own but shares the normal panel's code.
QS_COMPONENT_AS(PanelSkillNormal, "PanelSkillBreakThrough");
QS_COMPONENT(PanelSkillCombination);
QS_COMPONENT(PanelSkillChain);
QS_COMPONENT(PopupSkillInfo);

void SlotNeedAbility::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtLevel", txtLevel);
}

void SlotNeedAbility::SetData(eTowerType towerType, int rank) {
    // A tower without a row hides the slot, so a card that names no second tower shows only the
    // first.
    SetActive(FindTowerRow(towerType) != nullptr);
    ShowTowerIcon(imgIcon, towerType);
    txtLevel->SetText(std::to_string(rank));
}

void PanelSkillNormal::Bind(engine::Binder& binder) {
    binder.Link("slotSkillCards", slotSkillCards);
}

void PanelSkillNormal::SetData(const TTowerAbility* ability) {
    // at() throws if the scene has linked no card slot, instead of reading past the end.
    slotSkillCards.at(0)->InitPlain(ability);
}

void PanelSkillCombination::Bind(engine::Binder& binder) {
    PanelSkillNormal::Bind(binder);
    binder.Link("slotNeedAbilities", slotNeedAbilities);
}

void PanelSkillCombination::SetData(const TTowerAbility* ability) {
    PanelSkillNormal::SetData(ability);
    // The first slot is the card's own tower and rank, the second the partner tower and the rank
    // it needs.
    slotNeedAbilities.at(0)->SetData(ability->tower_type, ability->rank);
    slotNeedAbilities.at(1)->SetData(ability->need_tower, ability->need_tower_rank);
}

CardList PanelSkillChain::BuildChain(const TTowerAbility* ability) {
    // Walks back to the first card, then forward from there. With cards 1, 2 and 3 in a chain,
    // opening 2 gives 2, 1 on the way back, and then 1, 2, 3. The first walk always holds the card
    // itself, so back() has something to return.
    return Walk(Walk(ability, PreviousLink).back(), NextLink);
}

void PanelSkillChain::SetData(const TTowerAbility* ability) {
    FillSlots(slotSkillCards, BuildChain(ability), &SlotSkillCard::InitPlain);
}

void PopupSkillInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("panelNormal", panelNormal);
    binder.Link("panelBreakThrough", panelBreakThrough);
    binder.Link("panelCombination", panelCombination);
    binder.Link("panelChain", panelChain);
}

void PopupSkillInfo::SetData(const TTowerAbility* ability) {
    // The panels are held by their base type, so SetData must be virtual for the combination and
    // chain panels to run their own.
    const std::pair<eAbilityType, Ref<PanelSkillNormal>> panels[] = {{eAbilityType::NORMAL, panelNormal},
                                                                     {eAbilityType::BREAKTHROUGH, panelBreakThrough},
                                                                     {eAbilityType::COMBO, panelCombination},
                                                                     {eAbilityType::CHAIN, panelChain}};
    for (const auto& [type, panel] : panels) {
        // A type that is not in the list leaves all four panels hidden.
        panel->SetActive(type == ability->abilityType);
        if (type == ability->abilityType) panel->SetData(ability);
    }
}

}  // namespace game
