/*
 * Holds one flag between a win and the next chance to ask for a review. MarkEligibleWin raises it;
 * TryShowAsync takes it down, checks ShouldShow against the save, waits for a quiet screen and
 * opens the popup.
 */
#include "game/screens/review/review_trigger.h"

#include "engine/async/wait.h"
#include "engine/engine.h"
#include "framework/utils/calendar.h"
#include "game/battle/in_game_manager.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_base.h"
#include "game/shell/popups/popup_manager.h"

namespace game::ReviewTrigger {
namespace {

struct State {
    bool pendingEligibleWin = false;
};

State& TheState() {
    return engine::Engine::Service<State>();
}

void RequestInfoSave() {
    PDManager::RequestSave(eUserData::Info);
}

}  // namespace

void MarkEligibleWin() {
    TheState().pendingEligibleWin = true;
}

int64_t Today() {
    return framework::KivEx::ToDays(framework::KivEx::ToDate(Calendar::Now()));
}

bool ShouldShow() {
    if (TutorialManager::IsInstantiated() && TutorialManager::Inst()->IsPlaying()) return false;
    const PlayerInfo& info = *PDManager::Data().Info;
    if (info.ReviewConsumed || info.ReviewCloseCount > 1) return false;
    if (info.ReviewLastShownDay == Today()) return false;
    // The saved number is one more than the stages counted here: with a minimum of 5, it must have
    // reached 6.
    const int cleared = PDManager::Data().Stage->NormalClearedStage - 1;
    return cleared >= static_cast<int>(SpecCall::Option(eOption::REVIEW_POPUP_MIN_STAGE_CLEAR));
}

engine::Task<> TryShowAsync() {
    // The exchange runs before ShouldShow, so a refusal also spends the win.
    if (!std::exchange(TheState().pendingEligibleWin, false) || !ShouldShow()) co_return;
    co_await engine::WaitUntil([] { return PopupManager::AllStackCount() == 0 && !InGameManager::IsPlaying(); });

    // The day is stored before the popup is requested, so a popup that fails to open still uses up
    // today's turn. It is read after the wait, which may have crossed midnight.
    PDManager::Data().Info->ReviewLastShownDay = Today();
    RequestInfoSave();
    const Ref<PopupBase> popup = PopupManager::Show(ePopupType::REVIEW);
    if (!popup) co_return;
    const engine::CompletionSource<> closed;
    popup->AddInstantCloseAction([closed] { closed.TrySetResult(); });
    co_await closed.GetTask();
}

}  // namespace game::ReviewTrigger
