/*
 * Carries the part of a battle result that its derived popups share. Show opens the popup and
 * closes the others, then SetStageResult copies the stage and outcome into protected fields, fills
 * the report and calls the derived UpdateView. The entrance clip starts last.
 */
#include "game/battle_ui/results/battle_result_popup.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/results/battle_report.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/stage.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

void BattleResultPopup::Bind(engine::Binder& binder) {
    // The escape key is blocked, so leaving the result goes through the popup itself.
    closeByEscapeType = ePopupEscapeType::BLOCK_ESCAPE;
    PopupBase::Bind(binder);
    binder.Link("report", _report);
    binder.Link("txtStageInfo", txtStageInfo);
    binder.Link("goGameClearView", _goGameClearView);
    binder.Link("goGameFailView", _goGameFailView);
    binder.Link("mainPanelAnimator", _mainPanelAnimator);
}

void BattleResultPopup::Show() {
    PopupBase::Show();
    PopupManager::HideAllExcept(popupType);
}

void BattleResultPopup::SetStageResult(bool isClear, int hpRemaining, const RewardBundle& rewardBundle) {
    _isClear = isClear;
    const auto mode = RunningBattleMode();
    if (!mode || !mode->Stage()) return;
    // Type, id and health are stored before UpdateView, since overrides read them from these
    // fields.
    _stageType = mode->Stage()->type;
    _stageId = mode->Stage()->id;
    _hpRemainingPercent = hpRemaining;

    if (isClear) {
        SoundManager::PlayBGM("BGM_PopupInGameClear");
    } else {
        SoundManager::PlaySFX("SFX_PopupInGameFail");
    }
    _goGameClearView->SetActive(isClear);
    _goGameFailView->SetActive(!isClear);
    TextLocalize(txtStageInfo, base::Format("Stage_{0}_Info", base::EnumName(_stageType)), _stageId);
    _report->ShowTowers();
    _report->ShowRewards(rewardBundle);
    UpdateView();
    // Played after UpdateView, which hides the stars of a stage result. The clip's events switch
    // them on again, so the reverse order could wipe out a star already shown.
    _mainPanelAnimator->Play(isClear ? "UI_PopupInGameClear" : "UI_PopupInGameFail");
}

}  // namespace game
