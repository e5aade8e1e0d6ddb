// The result of a stage, won or lost: its stars, and an ad that pays the rewards a second time.
#pragma once

#include <vector>

#include "game/battle_ui/results/battle_result_popup.h"

namespace engine {
class Button;
}

namespace game {

class PopupStageClear final : public BattleResultPopup {
public:
    /// Grants and saves what the battle pays, and returns what the player ended up with. `hpRemaining` is at least 1
    /// after any win, and 0 after a loss or an exit.
    static RewardBundle CollectStageClearRewards(eStageType type, int stageId, int hpRemaining);

    void Bind(engine::Binder& binder) override;
    void Show() override;

    void OnClickBack();
    void OnClickAdDoubleReward();
    // The clip of a win calls these, each in its turn.
    void OnAnimEventStar(int starIndex);
    void OnAnimEventPerfect();

private:
    void UpdateView() override;
    void UpdateStars();
    bool IsStarEarned(int starIndex) const;
    bool IsPerfect() const;

    bool CanDouble() const;
    void UpdateAdDoubleRewardButton();
    void DoubleRewards();

    Ref<engine::Text> txtHpRemaining;
    /// Each pops and sparkles by itself when it is switched on.
    std::vector<Ref<Node>> _goStars;
    Ref<Node> _goPerfect;
    Ref<engine::Button> _btnAdDoubleReward;
    Ref<engine::Text> _txtAdRewardRemain;
    Ref<Node> _goDoubleRewardDisable;

    bool _isAdDoubleRewarded = false;
    bool _isAdRequesting = false;
};

}  // namespace game
