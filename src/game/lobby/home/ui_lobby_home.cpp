/*
 * Drives the home tab: choice of stage type and stage, the start button, and the offer icons at
 * the side. The selection lives in Facade, not in this component; the handlers change it there and
 * call UpdateView, which redraws everything from it. The icons have their own UpdateLeftButtons,
 * so that an unlocked content or a closed offer popup can refresh them without the rest.
 */
#include "game/lobby/home/ui_lobby_home.h"
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/passes/pass_spec_extension.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/home/ui_lobby_stage_enemy_view.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/shop/popup_first_pay_gift.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/screens/offers/popup_newbie_package.h"
#include "game/screens/offers/popup_premium_offer.h"
#include "game/screens/passes/popup_pass.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/uc_tab.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

PlayerContent& Contents() {
    return *PDManager::Data().Content;
}

// Depends on the current stage type, so a change of type must be stored before this is asked.
int HighestStage() {
    return Facade::GetMaxSelectableStage(Facade::CurrentStageType);
}

// The stage must be within reach and also have data behind it; a number in range alone is not
// enough.
bool CanStart() {
    return Facade::CurrentStage <= HighestStage() && Facade::GetSelectedStage();
}

}  // namespace

QS_COMPONENT(UILobbyHome);

void UILobbyHome::Bind(engine::Binder& binder) {
    UILobbyContentBase::Bind(binder);
    binder.Link("txtStage", txtStage);
    binder.Link("txtEnergyCost", txtEnergyCost);
    binder.Link("btnStart", btnStart);
    binder.Link("btnPrevStage", btnPrevStage);
    binder.Link("btnNextStage", btnNextStage);
    binder.Link("tabStageType", tabStageType);
    binder.Link("goNormalBG", _goNormalBG);
    binder.Link("goEliteBG", _goEliteBG);
    binder.Link("goObjNormal", _goObjNormal);
    binder.Link("goObjElite", _goObjElite);
    binder.Link("goPass", _goPass);
    binder.Link("goNewbie", _goNewbie);
    binder.Link("goPackage", _goPackage);
    binder.Link("goPrivilege", _goPrivilege);
    binder.Link("stageEnemyView", _stageEnemyView);
    binder.Handler("OnClickPrevStage", &UILobbyHome::OnClickPrevStage);
    binder.Handler("OnClickNextStage", &UILobbyHome::OnClickNextStage);
    binder.Handler("OnClickStart", &UILobbyHome::OnClickStart);
    binder.Handler("OnClickStageInfo", &UILobbyHome::OnClickStageInfo);
    binder.Handler("OnClickPass", &UILobbyHome::OnClickPass);
    binder.Handler("OnClickPrivilege", &UILobbyHome::OnClickPrivilege);
    binder.Handler("OnClickNewbie", &UILobbyHome::OnClickNewbie);
    binder.Handler("OnClickFirstPay", &UILobbyHome::OnClickFirstPay);
}

// Attached only while the tab is enabled. Show then redraws everything, which covers contents
// unlocked in the meantime.
void UILobbyHome::OnEnable() {
    Contents().OnContentUnlocked.AddListener(this, &UILobbyHome::UpdateLeftButtons);
    Show();
}

void UILobbyHome::OnDisable() {
    Contents().OnContentUnlocked.RemoveListeners(this);
}

void UILobbyHome::Show() {
    UILobbyContentBase::Show();
    // Set before Select, so that a selection event finds its handler. If Select reports the type
    // that is already current, OnTabStageTypeSelect returns without touching the chosen stage.
    tabStageType->OnTabSelectEvent = [this](int tabId) { OnTabStageTypeSelect(tabId); };
    tabStageType->Select(static_cast<int>(*Facade::CurrentStageType));
    UpdateView();
    SoundManager::PlayBGM("BGM_Lobby");
}

void UILobbyHome::UpdateView() {
    const eStageType type = Facade::CurrentStageType;
    const int stage = Facade::CurrentStage;
    // The text key contains the stage type, and the stage number is passed as its argument.
    TextLocalize(txtStage, base::Format("Lobby_{0}_Stage", type), stage);
    txtEnergyCost->SetText(std::to_string(SpecCall::OptionInt(eOption::GAME_ENTER_ENERGY_COST)));
    // The arrows vanish at the ends of the range: with 7 as the highest stage, stage 1 has no
    // previous arrow and stage 7 no next one.
    btnPrevStage->SetActive(stage > 1);
    btnNextStage->SetActive(stage < HighestStage());
    btnStart->SetState(CanStart());
    _goNormalBG->SetActive(type == eStageType::NORMAL);
    _goObjNormal->SetActive(type == eStageType::NORMAL);
    _goEliteBG->SetActive(type == eStageType::ELITE);
    _goObjElite->SetActive(type == eStageType::ELITE);
    _stageEnemyView->Refresh(Facade::GetSelectedStage().get());
    UpdateLeftButtons();
}

// Rebuilds the list of unlocked passes, which also decides what OnClickPass shows. It is cleared
// first, or each call would add the same passes again.
void UILobbyHome::UpdateLeftButtons() {
    _activePassTypes.clear();
    for (const auto& [passType, content] : PassSpecExtension::LobbyPassContents) {
        if (Contents().IsUnlocked(content)) _activePassTypes.push_back(passType);
    }
    _goPass->SetActive(!_activePassTypes.empty());
    _goNewbie->SetActive(Contents().IsUnlocked(eContent::NewbiePackage) && NewbiePackageManager::HasVisiblePackage());
    _goPackage->SetActive(FirstPayManager::CanShowGift());
    // Hidden during an inspection; OnClickPrivilege tests the same condition again, in case it has
    // changed since the last redraw.
    _goPrivilege->SetActive(!SpecCall::IsIapInspection());
}

// Switching type jumps to the highest stage open in the new type. The type is stored first because
// HighestStage reads it; the other way round, the stage would come from the old type's range.
void UILobbyHome::OnTabStageTypeSelect(int tabId) {
    const auto type = static_cast<eStageType>(tabId);
    if (type == Facade::CurrentStageType) return;
    Facade::CurrentStageType = type;
    Facade::SetCurrentStage(HighestStage());
    UpdateView();
}

// Checks the lower bound itself and doesn't rely on the arrow being hidden, so the stage can't
// drop below 1 here.
void UILobbyHome::OnClickPrevStage() {
    if (Facade::CurrentStage <= 1) return;
    --*Facade::CurrentStage;
    UpdateView();
}

// Redraws even when the stage can't go up, which brings the arrows back in line with the current
// limit.
void UILobbyHome::OnClickNextStage() {
    if (Facade::CurrentStage < HighestStage()) ++*Facade::CurrentStage;
    UpdateView();
}

// The tutorial hears of the tap whatever PlayStage made of it.
void UILobbyHome::OnClickStart() {
    LobbyManager::PlayStage();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::PLAY_GAME);
}

void UILobbyHome::OnClickStageInfo() {
    PopupInGameEnemyInfo::Open(Facade::CurrentStage, Facade::CurrentStageType);
}

// Passes on the list from the last UpdateLeftButtons, and opens nothing while it is empty.
void UILobbyHome::OnClickPass() {
    if (_activePassTypes.empty()) return;
    if (const auto popup = PopupManager::Show<PopupPass>(ePopupType::PASS)) popup->SetData(_activePassTypes);
}

void UILobbyHome::OnClickPrivilege() {
    if (SpecCall::IsIapInspection()) return;
    if (const auto offer = PopupManager::Show<PopupPremiumOffer>(ePopupType::PREMIUM_OFFER)) offer->SetData();
}

// The lock is tested again at the tap. The icon is refreshed once the popup closes, since a
// purchase may leave no package to show.
void UILobbyHome::OnClickNewbie() {
    if (!Contents().IsUnlocked(eContent::NewbiePackage)) return;
    const auto popup = PopupManager::Show<PopupNewbiePackage>(ePopupType::NEWBIE_PACKAGE);
    if (!popup) return;
    popup->SetData();
    UpdateLeftButtonsAfter(popup);
}

// The manager decides whether the gift popup opens; only if it did is the popup fetched, to hook
// the refresh to its closing.
void UILobbyHome::OnClickFirstPay() {
    if (FirstPayManager::TryShowGiftPopup()) UpdateLeftButtonsAfter(PopupManager::GetPopup<PopupFirstPayGift>());
}

// The popup must not be null. The callback holds a Ref to the home tab and tests it on closing,
// because the tab may have been destroyed while the popup was open.
void UILobbyHome::UpdateLeftButtonsAfter(Ref<PopupBase> popup) {
    popup->AddInstantCloseAction([home = Ref(this)] {
        // A restart closes the popup too, after the player has gone.
        if (home && PDManager::Inst()->IsInitialized()) home->UpdateLeftButtons();
    });
}

}  // namespace game
