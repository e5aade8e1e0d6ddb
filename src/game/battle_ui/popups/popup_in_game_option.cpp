/*
 * Stops the battle while it is on show and lets it run again on closing, through the pairing of
 * Show and Hide. Show hands the report a reward preview worked out from the running mode and its
 * stage's row. Play and exit both go through Hide, while the settings and the enemy info open
 * without it, so the battle stays paused beneath them.
 */
#include "game/battle_ui/popups/popup_in_game_option.h"

#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/results/battle_report.h"
#include "game/battle_ui/results/stage_rewards.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"

namespace game {

QS_COMPONENT(PopupInGameOption);

RewardBundle PopupInGameOption::CollectCurrentRewards() {
    const auto mode = RunningBattleMode();
    const TStage* stage = mode ? mode->Stage() : nullptr;
    const auto* row =
        stage ? SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stage->id, stage->type) : nullptr;
    // A row implies a mode, so mode needs no second test here. With no mode, stage or row the
    // bundle is empty.
    return row ? StageRewards::PreviewLoss(*row, mode->Level(), mode->UsesWaveFailReward()) : RewardBundle();
}

void PopupInGameOption::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("report", _report);
    binder.Handler("OnClickPlayBtn", &PopupInGameOption::OnClickPlayBtn);
    binder.Handler("OnClickExitBtn", &PopupInGameOption::OnClickExitBtn);
    binder.Handler("OnClickSettingBtn", &PopupInGameOption::OnClickSettingBtn);
    binder.Handler("OnClickEnemyInfoBtn", &PopupInGameOption::OnClickEnemyInfoBtn);
}

void PopupInGameOption::Show() {
    PopupBase::Show();
    SetBattlePaused(true);
    _report->ShowTowers();
    _report->ShowRewards(CollectCurrentRewards());
}

void PopupInGameOption::Hide() {
    PopupBase::Hide();
    SetBattlePaused(false);
}

void PopupInGameOption::OnClickExitBtn() {
    // Hide comes first so that the pause is lifted before the battle or the scene goes. A battle
    // that has already ended goes to the lobby without a second EndGame.
    Hide();
    if (HasBattleEnded()) return UniversalSceneHandler::GoToLobbyFromInGame();
    InGameManager::Inst()->EndGame(/*isWin=*/false, /*isExit=*/true);
}

void PopupInGameOption::OnClickSettingBtn() {
    PopupManager::Show(ePopupType::INGAME_SETTING);
}

void PopupInGameOption::OnClickEnemyInfoBtn() {
    PopupManager::Show(ePopupType::INGAME_ENEMY_INFO);
}

}  // namespace game
