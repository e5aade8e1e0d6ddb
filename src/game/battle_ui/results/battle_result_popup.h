// What both kinds of result show: the outcome with its sound and its entrance, the stage, the rewards and the towers.
// The rewards have been granted by then.
#pragma once

#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/battle_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

class BattleReport;

class BattleResultPopup : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    /// Closes every other popup.
    void Show() override;

    /// For the running battle, right after the opening. `hpRemaining` is the dome's health in percent.
    void SetStageResult(bool isClear, int hpRemaining, const RewardBundle& rewardBundle);

protected:
    virtual void UpdateView() = 0;

    Ref<BattleReport> _report;
    eStageType _stageType = eStageType::NORMAL;
    int _stageId = 0;
    int _hpRemainingPercent = 0;
    bool _isClear = false;

private:
    Ref<engine::Text> txtStageInfo;
    Ref<Node> _goGameClearView;
    Ref<Node> _goGameFailView;
    Ref<engine::Animator> _mainPanelAnimator;
};

}  // namespace game
