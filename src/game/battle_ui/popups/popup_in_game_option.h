// The pause: the battle stands still, and the player sees what the towers have done and what quitting now would pay.
#pragma once

#include "game/economy/items/reward_bundle.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class BattleReport;

class PopupInGameOption final : public PopupBase {
public:
    /// Grants nothing.
    static RewardBundle CollectCurrentRewards();

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void OnClickPlayBtn() { Hide(); }
    void OnClickExitBtn();
    void OnClickSettingBtn();
    void OnClickEnemyInfoBtn();

private:
    Ref<BattleReport> _report;
};

}  // namespace game
