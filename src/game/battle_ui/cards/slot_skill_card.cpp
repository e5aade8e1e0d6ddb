/*
 * Fills two views: an ability card from its table row, and a tower slot from a tower type. Init
 * sets every part of the card and ends with the lock that the player's saved tower level calls
 * for. The lock setters write to the same lock node, so whichever runs last decides, and they
 * belong after Init. Clicks go out as events, except for the combo button, which opens its own
 * popup.
 */
#include "game/battle_ui/cards/slot_skill_card.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/popups/popup_in_game_card_list.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/save/pd_manager.h"
#include "game/save/player_tower.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

/// 0 for a tower that is not in the battle.
int BattleRank(eTowerType type) {
    const AbilityData* data = FindAbilityData(type);
    return data ? data->Rank() : 0;
}

}  // namespace

QS_COMPONENT(SlotSkillCard);
QS_COMPONENT(SlotHasSkill);

void SlotSkillCard::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("imgTowerIcon", _imgTowerIcon);
    binder.Link("txtName", _txtName);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("txtRank", _txtRank);
    binder.Link("goTagCombo", _goTagCombo);
    binder.Link("goTagChain", _goTagChain);
    binder.Link("specialObjs", _specialObjs);
    binder.Link("normalObjs", _normalObjs);
    binder.Link("goLock", _goLock);
    binder.Link("txtLock", _txtLock);
    binder.Handler("OnClick", &SlotSkillCard::OnClick);
}

// The row must not be null, and it has to outlive the card: only the pointer is kept, for
// TowerType and the click.
void SlotSkillCard::Init(const TTowerAbility* ability) {
    _ability = ability;
    ShowIcon(_imgIcon, ability->icon);
    ShowTowerIcon(_imgTowerIcon, ability->tower_type);
    _txtName->SetText(CardName(*ability));
    ShowCardDescription(_txtDesc, *ability);
    _txtRank->SetText(std::to_string(ability->rank));
    _goTagCombo->SetActive(ability->abilityType == eAbilityType::COMBO);
    _goTagChain->SetActive(ability->abilityType == eAbilityType::CHAIN);
    SetAllActive(_specialObjs, ability->abilityType == eAbilityType::BREAKTHROUGH);
    SetAllActive(_normalObjs, ability->abilityType != eAbilityType::BREAKTHROUGH);
    ApplyUnlockLockByTowerLevel(*ability);
}

void SlotSkillCard::InitPlain(const TTowerAbility* ability) {
    Init(ability);
    // This has to follow Init, which sets both tags afresh from the ability's type.
    DeActiveComboBtn();
}

eTowerType SlotSkillCard::TowerType() const {
    return _ability ? _ability->tower_type : eTowerType::NONE;
}

void SlotSkillCard::ApplyUnlockLockByTowerLevel(const TTowerAbility& ability) {
    const auto mode = RunningBattleMode();
    const auto tower = PDManager::Data().Tower->Get(ability.tower_type);
    // Outside a battle there is no mode, and the lock applies. A running mode can waive it.
    const bool applies = !mode || !mode->IgnoreAbilityProgressionLocks();
    // A tower missing from the save counts as level 0. With an unlock level of 5, levels 0 to 4
    // lock the card and 5 opens it.
    SetLockByUnlock(applies && (tower ? tower->Level : 0) < ability.UnlockTowerLevel, ability.UnlockTowerLevel);
}

void SlotSkillCard::SetLock(eTowerType towerTypeA, eTowerType towerTypeB, const TTowerAbility& ability) {
    // Either shortfall locks: at ranks 3 and 2, a card of rank 3 that needs 3 of the second tower
    // stays locked, since 2 < 3. The lock's text is left as it was.
    _goLock->SetActive(BattleRank(towerTypeA) < ability.rank || BattleRank(towerTypeB) < ability.need_tower_rank);
}

void SlotSkillCard::SetLockByUnlock(bool isLocked, int unlockLevel) {
    _goLock->SetActive(isLocked);
    _txtLock->SetText(isLocked ? Localize("UI_UNLOCK", unlockLevel) : "");
}

void SlotSkillCard::DeActiveComboBtn() {
    SetAllActive({_goTagCombo, _goTagChain}, false);
}

void SlotSkillCard::OnClick() {
    if (_ability) onClick.Dispatch(_ability);
}

void SlotHasSkill::Bind(engine::Binder& binder) {
    binder.Link("slotImg", _slotImg);
    binder.Link("txtRank", _txtRank);
    binder.Link("goStars", _goStars);
    binder.Link("goSelected", _goSelected);
    binder.Link("lockFrame", _lockFrame);
    binder.Handler("onClickSkillImageBtn", &SlotHasSkill::onClickSkillImageBtn);
    binder.Handler("onClickComboBtn", &SlotHasSkill::onClickComboBtn);
}

void SlotHasSkill::SetData(eTowerType towerType) {
    _towerType = towerType;
    ShowTowerIcon(_slotImg, towerType);
    TowerStanding::Of(towerType).Show(_txtRank, _goStars);
    SetAllActive({_goSelected, _lockFrame}, false);
}

void SlotHasSkill::onClickSkillImageBtn() {
    // The toggle comes before the event, so listeners read the new state from IsSelected and can
    // undo it with SetSelectView.
    SetSelectView(!IsSelected());
    onSkillImageClicked.Dispatch(this);
}

void SlotHasSkill::onClickComboBtn() {
    PopupManager::Show<PopupInGameSkillCombination>()->Init(_towerType);
}

}  // namespace game
