/*
 * Runs the lobby's presentations as one coroutine, pass after pass, until no further pass has been
 * requested. Each call to RunAsync raises a flag, and only the call that finds no run active goes
 * on to the loop. The shared state sits in a single FlowState, which a reset swaps for a fresh one
 * while cancelling the old token. Input to the lobby is off up to the unlock toasts and on again
 * from the tutorials onwards.
 */
#include "game/lobby/lobby_flow.h"

#include "engine/async/wait.h"
#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/stage_clear_package_manager.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_ui.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/screens/review/review_trigger.h"
#include "game/screens/rewards/popup_level_up.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_content_unlock.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/social/patrol_manager.h"

namespace game {
namespace {

using engine::CancellationToken;

constexpr double kPauseAfterUnlockSeconds = 0.1;

struct FlowState {
    bool isRunning = false;
    bool rerunRequested = false;
    bool firstRunConsumed = false;
    engine::CancellationSource restart;
};

FlowState& State() {
    return engine::Engine::Service<FlowState>();
}

void SetInteractable(bool isInteractable) {
    // A run may reach this when the lobby's UI does not exist, in which case there is nothing to
    // switch.
    if (LobbyUI::IsInstantiated()) LobbyUI::Inst()->SetInteractable(isInteractable);
}

engine::Wait IdleGate(CancellationToken token) {
    return engine::WaitUntil([] { return PopupManager::AllStackCount() == 0 && !InGameManager::IsPlaying(); }, token);
}

bool ShouldShowPatrolPopup(bool isFirstRun) {
    if (!isFirstRun || !PDManager::Data().Content->IsUnlocked(eContent::AutoPatrol)) return false;
    if (PatrolManager::GetPatrolTimeSec() >= PatrolManager::MaxPatrolSec()) return false;
    RewardBundle earned;
    PatrolManager::GetRewardBundle(earned);
    return !earned.Empty();
}

engine::Task<> PlayPendingPatrolRewardAsync(CancellationToken token) {
    // The first run is used up before the conditions are looked at. If they fail now, no later
    // pass shows the popup either, until ResetStatics.
    if (!ShouldShowPatrolPopup(!std::exchange(State().firstRunConsumed, true))) co_return;
    co_await IdleGate(token);
    if (const Ref<PopupBase> popup = PopupManager::Show(ePopupType::PATROL)) co_await popup->WaitForClose();
}

/// The range stays in the save until the popup has granted its rewards.
engine::Task<> PlayPendingLevelUpAsync(CancellationToken token) {
    const std::shared_ptr<PlayerInfo> info = PDManager::Data().Info;
    if (!info->HasPendingLevelUp()) co_return;
    co_await IdleGate(token);
    // The range is read after the gate, so it is the one that is pending when the popup opens and
    // not the one from before the wait.
    co_await PopupManager::Show<PopupLevelUP>()->SetData(info->PendingLevelUpFrom, info->PendingLevelUpTo);
}

// The first row of this content type decides. A content without a row gets no toast and is
// unlocked silently.
bool ShouldShowUnlockToast(eContent content) {
    for (const TContent& row : Facade::Spec()->TContent().All()) {
        if (row.contentType == content) return row.showContentUnlock;
    }
    return false;
}

engine::Task<> PlayPendingContentUnlocksAsync(CancellationToken token) {
    const std::shared_ptr<PlayerContent> contents = PDManager::Data().Content;
    for (const eContent content : contents->CollectPendingUnlocks()) {
        if (!ShouldShowUnlockToast(content)) {
            // Needs neither the gate nor a pause, since nothing is shown.
            contents->Unlock(content);
            continue;
        }
        co_await IdleGate(token);
        co_await ToastManager::Show<ToastContentUnlock>()->PlayAsync(content);
        // Stands before Unlock on purpose: a run cancelled during the toast leaves here, and the
        // content is not unlocked by a run that has ended.
        token.ThrowIfCancelled();
        contents->Unlock(content);
        co_await engine::DelayReal(kPauseAfterUnlockSeconds, token);
    }
}

engine::Task<> PlayPendingTutorialsAsync(CancellationToken token) {
    co_await IdleGate(token);
    co_await PDManager::Data().Content->CheckAndPlayTutorials();
}

/// A restart destroys the popup that a step waits for. The next step must not then run on a game that is gone.
engine::Task<> Step(engine::Task<> step, CancellationToken token) {
    co_await step;
    token.ThrowIfCancelled();
}

engine::Task<> RunPass(CancellationToken token) {
    SetInteractable(false);
    OfferManager::Inst()->OnEnterLobby();
    PDManager::Data().Pass->OnEnterLobby();
    co_await Step(PlayPendingPatrolRewardAsync(token), token);
    co_await Step(PlayPendingLevelUpAsync(token), token);
    co_await Step(PlayPendingContentUnlocksAsync(token), token);
    SetInteractable(true);

    co_await Step(PlayPendingTutorialsAsync(token), token);
    // The steps from here on are given no token. A cancellation therefore takes effect only once
    // the step is over and Step checks for it.
    co_await Step(ReviewTrigger::TryShowAsync(), token);
    co_await Step(FirstPayManager::Inst()->ShowGiftPopupAsync(), token);
    co_await Step(NewbiePackageManager::Inst()->ShowPopupAsync(), token);
    co_await Step(StageClearPackageManager::Inst()->ShowPopupAsync(), token);
    co_await Step(OfferManager::Inst()->ShowActiveOffersAsync(), token);
}

}  // namespace

engine::Task<> LobbyFlow::RunAsync() {
    // Raised before the check, which serves both cases: a run that starts here consumes the flag
    // for its first pass, and a run already under way finds it when its current pass ends. Being a
    // flag and not a count, three calls during one pass still lead to a single further pass.
    State().rerunRequested = true;
    if (std::exchange(State().isRunning, true)) co_return;

    const CancellationToken token = State().restart.Token();
    // Also runs when a step throws, so the lobby does not stay locked. After a cancellation the
    // state already belongs to a possible next run, whose `isRunning` must not be cleared from
    // here.
    const engine::Defer finish([&token] {
        if (token.IsCancelled()) return;
        State().isRunning = false;
        SetInteractable(true);
    });
    while (ConsumeRerunRequest()) co_await RunPass(token);
}

void LobbyFlow::ResetStatics() {
    // The fresh state is in place before the old source is cancelled, so whatever resumes because
    // of the cancellation already sees the new one. The old token was taken from the old source
    // and remains cancelled.
    std::exchange(State(), {}).restart.Cancel();
}

bool LobbyFlow::ConsumeRerunRequest() {
    return std::exchange(State().rerunRequested, false);
}

}  // namespace game
