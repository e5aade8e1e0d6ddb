/*
 * Runs a card draft in rounds after showing the floor's enemies and buffs. Show resets the steps
 * and starts the selection; DrawRound deals a hand, OnSlotClicked or the automatic choice fills
 * _selectedSlots, and TakeSelection gives those cards to the battle and deals again or closes.
 * RefreshSelectUI derives the whole look from the selection, so it has to follow each change to
 * it. _isFinished marks the short wait before closing, when the buttons no longer act.
 */
#include "game/battle_ui/popups/popup_in_game_shield_dungeon_ability_card_choice.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "game/battle/in_game_manager.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/shield_dungeon_slots.h"
#include "game/battle_ui/hud/select_tower_view.h"
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {
namespace {

using Popup = PopupInGameShieldDunGeonAbilityCardChoice;

}  // namespace

QS_COMPONENT(PopupInGameShieldDunGeonAbilityCardChoice);

void Popup::Bind(engine::Binder& binder) {
    CardChoicePopup::Bind(binder);
    binder.Link("enemyInfoSlots", _enemyInfoSlots);
    binder.Link("buffSlots", _buffSlots);
    binder.Link("enemyBuffSlots", _enemyBuffSlots);
    binder.Link("stepViews", _stepViews);
    binder.Link("stepExtraObj", _stepExtraObj);
    binder.Link("abilitySlots", _abilitySlots);
    binder.Link("adBtn", _adBtn);
    binder.Link("getBtn", _getBtn);
    binder.Link("getBtnOn", _getBtnOn);
    binder.Link("getBtnOff", _getBtnOff);
    binder.Link("txtSelectCount", _txtSelectCount);
    binder.Link("txtRefreshCount", _txtRefreshCount);
    binder.Link("hasTowerView", _hasTowerView);
    binder.Link("pageingRoot", _pageingRoot);
    binder.Field("finalHideDelay", _finalHideDelay);
    binder.Handler("OnClickNextStep", &Popup::OnClickNextStep);
    binder.Handler("OnClickRerollBtn", &Popup::OnClickRerollBtn);
    binder.Handler("OnClickGetBtn", &Popup::OnClickGetBtn);
    // The slots can be listened to only once their links are filled, so this waits until the scene
    // is built.
    binder.WhenBuilt([this] {
        for (const auto& slot : _abilitySlots) slot->OnClicked.AddListener(this, &Popup::OnSlotClicked);
    });
}

void Popup::Show() {
    CardChoicePopup::Show();
    _currentStep = 0;
    RefreshStepViews();
    ShowFloor();
    StartAbilitySelection();
}

void Popup::Hide() {
    CardChoicePopup::Hide();
    HideTooltip();
}

void Popup::OnClickNextStep() {
    // The last step stays: with two views the first click goes from 0 to 1 and later ones do
    // nothing.
    if (_currentStep + 1 >= std::ssize(_stepViews)) return;
    ++_currentStep;
    RefreshStepViews();
}

void Popup::RefreshStepViews() {
    for (int step = 0; step < std::ssize(_stepViews); ++step) _stepViews[step]->SetActive(step == _currentStep);
    _stepExtraObj->SetActive(_currentStep == STEP_EXTRA_ACTIVE_INDEX);
}

std::vector<const TEnemy*> Popup::CollectStageEnemyKinds() {
    const std::shared_ptr<TStage> stage = Facade::GetSelectedStage();
    if (!stage) return {};

    std::vector<const TEnemy*> kinds;
    // Enemies are told apart by icon, not by uid, so two rows that share a portrait give one
    // entry, the first met in wave order. The views point into the rows' own strings, so no text
    // is copied.
    std::set<std::string_view> icons;
    for (const TWave& wave : stage->waves) {
        for (const int uid : wave.enemy_group) {
            const TEnemy* enemy = FindEnemyRow(uid);
            // Unknown uids, enemies of another role and rows without a portrait are passed over.
            if (!enemy || enemy->role != eUnitRole::E_NORMAL || enemy->icon.empty()) continue;
            if (icons.insert(enemy->icon).second) kinds.push_back(enemy);
        }
    }
    return kinds;
}

void Popup::ShowFloor() {
    // Both buff lists are filled from this one result, so they agree in content and order.
    const auto buffs = ActiveDungeonBuffs();
    FillSlots(_enemyInfoSlots, CollectStageEnemyKinds(), &EnemyInfoButton::SetEnemyInfo);
    FillSlots(_buffSlots, buffs, &ShieldDungeonBuffButton::SetBuffInfo);
    FillSlots(_enemyBuffSlots, buffs, &EnemyBuffSlot::SetData);
}

void Popup::StartAbilitySelection() {
    _totalRounds = SpecCall::OptionInt(eOption::SHIELD_DUNGEON_ABLILTY_DRAW_COUNT);
    _currentRound = 0;
    _isFinished = false;
    // The last run's closing routine left the panel on, and it would cover the cards of this one.
    _blockPanel->SetActive(false);
    _hasTowerView->Init();
    _hasTowerView->SetIgnoreCooldown(true);
    // The markers must exist before DrawRound, which only sets their state.
    BuildPaging(_totalRounds);
    DrawRound();
}

void Popup::BuildPaging(int count) {
    // Markers are kept and reused: going from five rounds to three hides two, and going back shows
    // them again. The number is the size after adding, so it counts from 1.
    while (std::ssize(_pageingSlots) < count) {
        _pageingSlots.push_back(
            engine::Instantiate<ShieldDungeonPageingSlot>("ShieldDungeonPageingSlot", _pageingRoot));
        _pageingSlots.back()->SetNumber(static_cast<int>(_pageingSlots.size()));
    }
    for (int round = 0; round < std::ssize(_pageingSlots); ++round) _pageingSlots[round]->SetActive(round < count);
}

void Popup::UpdatePaging() {
    using enum ShieldDungeonPageingSlot::eState;
    for (int round = 0; round < std::ssize(_pageingSlots); ++round) {
        // In round index 1 of three, the markers read Completed, Selecting, Waiting. Once
        // _currentRound has reached the total, all the shown ones are Completed.
        _pageingSlots[round]->SetState(round < _currentRound    ? Completed
                                       : round == _currentRound ? Selecting
                                                                : Waiting);
    }
}

void Popup::DrawRound() {
    const CardList drawn = Draw(static_cast<int>(_abilitySlots.size()));
    // A pending automatic confirmation belongs to the old hand and must not take cards from the
    // new one.
    _autoConfirm.Stop();
    _selectedSlots.clear();
    // One card left makes one enough. Without this the round could never be completed when the
    // supply runs low. It must be set before RefreshSelectUI, which asks HasFullSelection.
    _neededCount = std::min(SELECT_COUNT, static_cast<int>(drawn.size()));
    FillSlots(_abilitySlots, drawn, &ShieldDungeonAbilitySlot::SetData);
    UpdatePaging();
    RefreshSelectUI();
    OnRoundChanged.Dispatch();
    // With nothing left to deal the popup closes, even if rounds remain.
    if (drawn.empty()) StartRoutine(HideAfterDelayRoutine());
}

void Popup::OnSlotClicked(Ref<ShieldDungeonAbilitySlot> slot) {
    OnUserSlotClicked.Dispatch();
    // A touch hands control back to the player, so the automatic choice is not confirmed over it.
    _autoConfirm.Stop();
    // Erasing first makes the click a toggle: a chosen card is dropped, a new one is added, and a
    // third is ignored while two are held.
    const bool wasSelected = std::erase(_selectedSlots, slot) > 0;
    if (!wasSelected && !HasFullSelection()) _selectedSlots.push_back(slot);
    RefreshSelectUI();
}

void Popup::RefreshSelectUI(bool isAutomatic) {
    for (const auto& slot : _abilitySlots) {
        slot->SetSelected(std::find(_selectedSlots.begin(), _selectedSlots.end(), slot) != _selectedSlots.end());
        // Dimming reads IsSelected, so the selection has to be set on the slot first.
        slot->SetDimmed(HasFullSelection() && !slot->IsSelected());
    }
    const bool canReroll = InGameManager::Inst()->CanReroll();
    // The reroll button and the take button share one place. With a reroll left, an empty hand
    // offers the reroll, and a first pick swaps in the take button. An automatic selection keeps
    // the reroll on offer although cards are chosen.
    const bool offersReroll = canReroll && (_selectedSlots.empty() || isAutomatic);
    _adBtn->SetActive(offersReroll);
    _getBtn->SetActive(!offersReroll);
    _getBtnOn->SetActive(HasFullSelection());
    _getBtnOff->SetActive(!HasFullSelection());
    _txtSelectCount->SetText(SelectionCounter(static_cast<int>(_selectedSlots.size()), _neededCount));
    _txtRefreshCount->SetText(Localize("UI_Choice_Refresh", canReroll ? MAX_REFRESH_COUNT : 0, MAX_REFRESH_COUNT));
}

void Popup::OnClickRerollBtn() {
    // DrawRound is passed on as a callback and leaves _currentRound alone, so a reroll deals the
    // same round again and uses none up.
    if (!_isFinished) Reroll("shield_dungeon_ability_reroll", [this] { DrawRound(); });
}

void Popup::OnClickGetBtn() {
    if (_isFinished) return;
    if (!HasFullSelection()) return ToastManager::ShowKey("Toast_Select_Ability_Two");
    OnUserSlotClicked.Dispatch();
    TakeSelection();
}

void Popup::TakeSelection() {
    SoundManager::PlaySFX("SFX_OnClickAbility");
    // The selection is read here and cleared by DrawRound, so the next deal must wait until the
    // loop is done.
    for (const auto& slot : _selectedSlots) {
        InGameManager::Inst()->AddAbility(*slot->Ability());
        _hasTowerView->ReceiveCard(slot->TowerType());
        // There may be no tower bar in the HUD, and the card still counts without it.
        if (const auto hudBar = HudTowerBar()) {
            hudBar->SetHasTower(slot->TowerType());
            hudBar->RefreshTowerRank(slot->TowerType());
        }
    }
    if (++_currentRound < _totalRounds) return DrawRound();
    UpdatePaging();
    StartRoutine(HideAfterDelayRoutine());
}

engine::Routine Popup::HideAfterDelayRoutine() {
    // The flag and the panel are set before the wait, so no card or button acts during the delay.
    _isFinished = true;
    _blockPanel->SetActive(true);
    co_await engine::DelayReal(_finalHideDelay);
    Hide();
}

void Popup::AutoSelectRandomAndConfirm() {
    if (_isFinished) return;
    // This replaces whatever the player had picked. Inactive slots hold no card of this hand and
    // are removed before the shuffle.
    _selectedSlots = _abilitySlots;
    std::erase_if(_selectedSlots, [](const auto& slot) { return !slot->IsActiveSelf(); });
    engine::Engine::Random().Shuffle(_selectedSlots);
    // Cuts the shuffled list down, as from three cards to two. It relies on at least _neededCount
    // slots being active, since resize would otherwise add empty references.
    _selectedSlots.resize(_neededCount);
    RefreshSelectUI(/*isAutomatic=*/true);
    _autoConfirm.Stop();
    _autoConfirm = StartRoutine(AutoConfirmAfterShowRoutine());
}

engine::Routine Popup::AutoConfirmAfterShowRoutine() {
    // The wait is in real time and leaves the choice visible. A click on a card or a new deal
    // stops the routine before it takes anything.
    co_await engine::DelayReal(AUTO_SELECT_SHOW_SEC);
    TakeSelection();
}

}  // namespace game
