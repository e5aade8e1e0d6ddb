/*
 * Fills in the parts of a card that come from its ability row and answers questions about that
 * row. ShowFace keeps the row's address, not a copy, so the row must outlive its showing. The
 * badges are set apart from the face: RefreshBadges works from the stored row and from what is
 * already taken for its tower, so ShowFace has to come first.
 */
#include "game/battle_ui/cards/card_face.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/gamedata/rows/tower_rows.h"

namespace game {

void CardFace::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Link("imgTower", _imgTower);
    binder.Link("txtName", txtName);
    binder.Link("txtDesc", txtDesc);
    binder.Link("goNewBadge", goNewBadge);
    binder.Link("goChainBadge", _goChainBadge);
    binder.Link("goComboBadge", _goComboBadge);
    binder.Link("normalObjs", _normalObjs);
    binder.Link("newTowerObjs", _newTowerObjs);
    binder.Link("specialObjs", _specialObjs);
}

eTowerType CardFace::TowerType() const {
    return _ability ? _ability->tower_type : eTowerType::NONE;
}

void CardFace::ShowFace(const TTowerAbility& ability) {
    _ability = &ability;
    ShowIcon(imgIcon, ability.icon);
    ShowTowerIcon(_imgTower, ability.tower_type);
    txtName->SetText(CardName(ability));
    ShowCardDescription(txtDesc, ability);
    // The three conditions exclude each other, and breakthrough is tested first: a breakthrough
    // row of rank 0 gets the special look, not the new-tower one.
    SetAllActive(_normalObjs, !IsBreakthrough() && !PlacesTower());
    SetAllActive(_newTowerObjs, !IsBreakthrough() && PlacesTower());
    SetAllActive(_specialObjs, IsBreakthrough());
}

void CardFace::RefreshBadges() {
    // Without a card the badges stay as they were.
    if (!_ability) return;
    const AbilityData* taken = FindAbilityData(TowerType());
    // Rank 0 is enough for the badge. Any other card wears it while its tower has no data or an
    // empty ability list.
    goNewBadge->SetActive(PlacesTower() || !taken || taken->AbilityList.empty());
    _goChainBadge->SetActive(_ability->abilityType == eAbilityType::CHAIN);
    _goComboBadge->SetActive(_ability->abilityType == eAbilityType::COMBO);
}

void CardFace::HideBadges() {
    SetAllActive({goNewBadge, _goChainBadge, _goComboBadge}, false);
}

bool CardFace::IsBreakthrough() const {
    return _ability && _ability->abilityType == eAbilityType::BREAKTHROUGH;
}

bool CardFace::PlacesTower() const {
    return _ability && _ability->rank == 0;
}

bool CardFace::IsChainOrCombo() const {
    return _ability && (_ability->abilityType == eAbilityType::CHAIN || _ability->abilityType == eAbilityType::COMBO);
}

}  // namespace game
