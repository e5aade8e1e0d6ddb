/*
 * Holds the lobby's canvas and switches it on and off around battles. Init must come first, as it
 * starts up the two bars; Show then makes the canvas visible and sets off the entry flow, which in
 * turn locks and unlocks input through SetInteractable. The side buttons are a separate component
 * that only opens popups.
 */
#include "game/lobby/lobby_ui.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/lobby_flow.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/lobby/ui_lobby_top.h"
#include "game/save/pd_manager.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/leaderboard_system.h"

namespace game {
namespace {

constexpr float kArrowSeconds = 2;

/// The buttons at the side of the home tab.
class LobbyUIHud final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Handler("OnClickDailyQuest", [] { PopupManager::Show(ePopupType::DAILY_QUEST); });
        binder.Handler("OnClickStageProgress", [] { PopupManager::Show(ePopupType::STAGE_PROGRESS); });
        binder.Handler("OnClickPatrol", [] { PopupManager::Show(ePopupType::PATROL); });
        binder.Handler("OnClickLeaderBoard",
                       [] { LeaderboardSystem::Inst()->OpenPopup(LeaderboardSystem::RANK_ID_STAGE); });
    }
};

QS_COMPONENT(LobbyUIHud);

}  // namespace

QS_COMPONENT(LobbyUI);

void LobbyUI::Bind(engine::Binder& binder) {
    binder.Link("uiTop", uiTop);
    binder.Link("uiBottom", uiBottom);
    binder.Link("canvas", _canvas);
    binder.Link("goArrow", _goArrow);
}

void LobbyUI::Init() {
    // The canvas starts switched off, since everything on it reads the player.
    _canvas->GetNode()->SetActive(true);
    uiTop->Init();
    uiBottom->Init();
}

void LobbyUI::Show() {
    _canvas->GetNode()->SetActive(true);
    // Not awaited, so Show returns while the presentations are still going on. Calling it during a
    // run only requests another pass.
    LobbyFlow::RunAsync().Forget();
}

void LobbyUI::Hide() {
    _canvas->GetNode()->SetActive(false);
}

void LobbyUI::SetInteractable(bool isInteractable) {
    _canvas->SetInputEnabled(isInteractable);
}

void LobbyUI::OnShowPlayButtonArrow() {
    // The limit itself still counts: with an option value of 3 the arrow appears after stage 3 is
    // cleared, but no longer after stage 4.
    if (PDManager::Data().Stage->NormalClearedStage > SpecCall::Option(eOption::START_BTN_ARROW_LOCK)) return;
    _goArrow->SetActive(true);
    // Without this an earlier timer would hide the arrow too soon: shown at 0 s and again at 1.5
    // s, it would vanish at 2 s instead of 3.5 s.
    _arrowTimer.Stop();
    _arrowTimer =
        engine::Tween::Sequence(this).ChainDelay(kArrowSeconds).ChainCallback([this] { _goArrow->SetActive(false); });
}

}  // namespace game
