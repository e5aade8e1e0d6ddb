/*
 * Deals a hand of face-up choices, lets the player mark up to _neededCount of them and adds the
 * marked ones on confirmation. InitData draws the hand and sets _neededCount, both on opening and
 * after a reroll; the toggle, the get button and the counter all work against that number.
 * _selectedSlots holds the marks in the order they were made, and RefreshSelectUI must follow each
 * change to it, since it decides which of the two buttons is visible.
 */
#include "game/battle_ui/popups/popup_in_game_dungeon_ability_card_choice.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/in_game_manager.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_ability_card.h"
#include "game/gamedata/localize.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {
namespace {

using Popup = PopupInGameDunGeonAbilityCardChoice;

constexpr int kDrawCount = 4;
constexpr float kDealInterval = 0.2f;

}  // namespace

QS_COMPONENT(PopupInGameDunGeonAbilityCardChoice);

void Popup::Bind(engine::Binder& binder) {
    CardChoicePopup::Bind(binder);
    binder.Link("slotAbilityCard", _slotAbilityCard);
    binder.Link("rerollBtn", _rerollBtn);
    binder.Link("getBtn", _getBtn);
    binder.Link("txtSelectSlotCount", _txtSelectSlotCount);
    binder.Link("txtRerollCount", _txtRerollCount);
    binder.Link("btnNoAd", _btnNoAd);
    binder.Handler("OnClickRerollBtn", &Popup::OnClickRerollBtn);
    binder.Handler("OnClickGetBtn", &Popup::OnClickGetBtn);
    binder.WhenBuilt([this] {
        for (const auto& slot : _slotAbilityCard) {
            slot->SetSkipSelectionDirection(true);
            slot->onClick.AddListener(this, [this, slot] { OnClickSlotToggle(slot); });
        }
    });
}

void Popup::Show() {
    if (HasBattleEnded()) return Hide();
    CardChoicePopup::Show();
    InitData();
    // An empty draw closes the popup before the battle is held or the deal begins.
    if (_neededCount == 0) return Hide();

    SoundManager::PlaySFX("SFX_PopupAbilityCardChoice");
    HoldBattle(true);
    _btnNoAd->Refresh(false);
    RefreshRerollCountText();
    StartRoutine(PlayOpeningDirection(_slotAbilityCard, kDealInterval));
}

void Popup::Hide() {
    CardChoicePopup::Hide();
    HoldBattle(false);
}

void Popup::InitData() {
    const CardList drawn = Draw(kDrawCount);
    _selectedSlots.clear();
    // Four cards drawn ask for two marks and a single card for one, so a short hand can still be
    // confirmed.
    _neededCount = std::min(MaxSelectCount, static_cast<int>(drawn.size()));
    FillSlots(_slotAbilityCard, drawn, &SlotAbilityCard::SetData);
    RefreshSelectUI();
}

void Popup::OnClickRerollBtn() {
    Reroll("dungeon_ability_reroll", [this] { DoReroll(); });
}

void Popup::DoReroll() {
    RefreshRerollCountText();
    InitData();
    // A reroll does not replay the deal, so the slots are told directly that their animation is
    // over.
    for (const auto& slot : _slotAbilityCard) slot->OnCardAnimComplete();
}

void Popup::OnClickSlotToggle(Ref<SlotAbilityCard> slot) {
    SoundManager::PlaySFX("SFX_OnClickAbility");
    // Erasing doubles as the test for an earlier mark. With two needed and two marked, a tap on a
    // third slot leaves it unmarked, while a tap on a marked one frees its place.
    const bool wasSelected = std::erase(_selectedSlots, slot) > 0;
    const bool isSelected = !wasSelected && std::ssize(_selectedSlots) < _neededCount;
    if (isSelected) _selectedSlots.push_back(slot);
    slot->SetSelect(isSelected);
    RefreshSelectUI();
}

void Popup::OnClickGetBtn() {
    // Needed because the get button also shows with too few marks: after the first one, or with
    // none when no reroll is left.
    if (std::ssize(_selectedSlots) < _neededCount) return ToastManager::ShowKey("Toast_Select_Ability_Two");

    CloseAfterFlights(_selectedSlots);
    for (const auto& slot : _slotAbilityCard) {
        if (std::find(_selectedSlots.begin(), _selectedSlots.end(), slot) == _selectedSlots.end()) {
            slot->PlayPassedOverAnimation();
        }
    }
    for (const auto& slot : _selectedSlots) {
        // The abilities take effect only here, in the order of marking, so marking and unmarking
        // before this costs nothing.
        InGameManager::Inst()->AddAbility(*slot->Ability());
        slot->SetSelect(false);
        slot->DeactivateHighlights();
        slot->PlaySelectionDirection(true);
    }
    SoundManager::PlaySFX("SFX_OnClickAbilityGet");
}

void Popup::RefreshSelectUI() {
    // The two buttons exclude each other. The first mark swaps the reroll for the get button, and
    // removing the last mark brings the reroll back if one is still allowed.
    const bool offersReroll = _selectedSlots.empty() && InGameManager::Inst()->CanReroll();
    _rerollBtn->SetActive(offersReroll);
    _getBtn->SetActive(!offersReroll);
    _txtSelectSlotCount->SetText(SelectionCounter(static_cast<int>(_selectedSlots.size()), _neededCount));
}

void Popup::RefreshRerollCountText() {
    const auto battle = InGameManager::Inst();
    _txtRerollCount->SetText(
        base::Format("{0} ({1}/{2})", Localize("UI_REFRESH"), battle->RerollLeftCount(), battle->RerollTotalCount()));
}

}  // namespace game
