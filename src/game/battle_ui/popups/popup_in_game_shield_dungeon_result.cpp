/*
 * Leads out of a finished floor, either to the lobby or, for one key, into a floor again. The
 * button and the automatic toggle share TryGoNextStage, which tests for a departure under way, the
 * top floor and the key, in that order, before EnterFloor pays and restarts. _isRestarting is set
 * by either way out and cleared by Show, so only the first one takes effect. A listener on the key
 * keeps the count and the buttons current.
 */
#include "game/battle_ui/popups/popup_in_game_shield_dungeon_result.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/analytics/log_manager.h"
#include "game/battle_ui/results/countdown_toggle_button.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/universal_scene_handler.h"

namespace game {
namespace {

using Popup = PopupInGameShieldDunGeonResult;

constexpr eItem kKey = eItem::DUNGEON_KEY_SHIELD;
constexpr std::string_view kNoKeyToast = "PopupToast_Not_Enough_Currency";

// A failed test also logs a shortfall, so call it once for each attempt and not merely to refresh
// the view. The text in at tells the attempts apart in the log.
bool HasKeyElseReport(std::string_view at) {
    if (ItemSystem::CanUse(kKey, 1)) return true;
    LogManager::Inst()->CURRENCY_SHORTFALL(kKey, 1, at);
    return false;
}

}  // namespace

QS_COMPONENT(PopupInGameShieldDunGeonResult);

void Popup::Bind(engine::Binder& binder) {
    BattleResultPopup::Bind(binder);
    binder.Link("txtNextButton", _txtNextButton);
    binder.Link("txtEntryCurrency", _txtEntryCurrency);
    binder.Link("goNext", _goNext);
    binder.Link("goNextDisable", _goNextDisable);
    binder.Link("autoToggle", _autoToggle);
    binder.Handler("OnClickBack", &Popup::OnClickBack);
    binder.Handler("OnClickNextStage", &Popup::OnClickNextStage);
}

void Popup::Awake() {
    // The toggle asks this before it starts, and runs the action below when it is due.
    _autoToggle->SetCanStart(CanStartAutoNextStage);
    _autoToggle->SetAction([this] { OnAutoNextStage(); });
}

void Popup::Show() {
    BattleResultPopup::Show();
    _isRestarting = false;
    ItemSystem::AddListener(kKey, this, &Popup::RefreshEntryCurrency);
}

void Popup::OnDisable() {
    // During shutdown the save data or the player may go before this popup, and the listener can
    // then no longer be taken off through them.
    if (PDManager::IsCreated() && Facade::Player) ItemSystem::RemoveListener(kKey, this, &Popup::RefreshEntryCurrency);
    BattleResultPopup::OnDisable();
}

void Popup::UpdateView() {
    _txtNextButton->SetKey(_isClear ? "UI_NEXT" : "UI_RETRY");
    RefreshEntryCurrency();
}

void Popup::RefreshEntryCurrency() {
    const int64_t keys = ItemSystem::GetAmount(kKey);
    // The count is not capped by the option's number, so it can read 3/2.
    _txtEntryCurrency->SetText(
        base::Format("{0}/{1}", keys, SpecCall::OptionInt(eOption::CURRENCY_RESET_DUNGEON_KEY_SHIELD)));
    _goNext->SetActive(keys > 0);
    _goNextDisable->SetActive(keys < 1);
}

void Popup::OnClickBack() {
    // The exchange also blocks a next-floor attempt that comes after this click, such as one from
    // the toggle.
    if (std::exchange(_isRestarting, true)) return;
    Hide();
    UniversalSceneHandler::GoToLobbyFromShieldDungeon();
}

Popup::NextStageResult Popup::TryGoNextStage(bool allowBuyPrompt) {
    // Reporting Started for a departure under way keeps OnAutoNextStage from showing a toast or
    // switching the toggle off.
    if (_isRestarting) return NextStageResult::Started;
    // Only a win is stopped at the top. With 50 floors, winning 50 ends here, while losing it goes
    // on and can be tried again.
    if (_isClear && _stageId >= Facade::GetMaxLevel(_stageType)) {
        ToastManager::ShowKey("Toast_Max_Floor_Reached");
        return NextStageResult::MaxFloor;
    }
    if (!HasKeyElseReport("shield_dungeon_next")) {
        // NoCurrency is returned even when the offer opens. Buying a key does not enter the floor,
        // so the player has to press again.
        if (allowBuyPrompt) PromptBuyEntryCurrency();
        return NextStageResult::NoCurrency;
    }
    // A win has already advanced the player's floor.
    EnterFloor(Facade::GetMaxSelectableStage(_stageType));
    return NextStageResult::Started;
}

void Popup::EnterFloor(int floor) {
    // Set before the key is spent, so that a second call cannot pay twice.
    _isRestarting = true;
    ItemSystem::Use(kKey, 1, "dungeon_enter", base::Format("dungeon_{0}_{1}", base::EnumName(_stageType), floor));
    // The stage type and the floor must be in place before RestartInGame is called.
    Facade::CurrentStageType = _stageType;
    Facade::SetCurrentStage(floor);
    Hide();
    UniversalSceneHandler::RestartInGame();
}

void Popup::PromptBuyEntryCurrency() {
    // Once the day's purchase is used up, a toast takes the place of the offer.
    if (!PDManager::Data().ShieldDungeonReward->CanBuyKeyToday()) return ToastManager::ShowKey(kNoKeyToast);
    PopupGemConfirm::Show(SpecCall::OptionInt(eOption::DUNGEON_KEY_SHIELD_PRICE), "shield_dungeon", "buy_entry_key",
                          [] {
                              // The key and the day's mark are given together, and only when the
                              // confirmation runs this callback.
                              ItemSystem::Add(kKey, 1, "gem_buy", "shield_dungeon_entry_key");
                              PDManager::Data().ShieldDungeonReward->MarkKeyBought();
                          });
}

bool Popup::CanStartAutoNextStage() {
    if (HasKeyElseReport("shield_dungeon_auto_next")) return true;
    ToastManager::ShowKey(kNoKeyToast);
    return false;
}

void Popup::OnAutoNextStage() {
    // Started needs nothing more, and MaxFloor has shown its own toast. Only a missing key
    // switches the toggle off, which keeps it from trying again.
    if (TryGoNextStage(/*allowBuyPrompt=*/false) != NextStageResult::NoCurrency) return;
    ToastManager::ShowKey(kNoKeyToast);
    _autoToggle->DisableToggle();
}

}  // namespace game
