// Opens a gacha's chest, shows what was drawn cell by cell, and offers to draw again. The prizes have been granted and
// saved before it opens, so it can be closed at any moment.
#pragma once

#include "game/economy/items/reward_bundle.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class CellItemViewCommon;
class GachaDrawButton;
struct TGacha;
class UICurrencyView;

class PopupShopGachaBox final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void HideAnim() override;
    void HideComplete() override;

    /// `onChangedGachaState` follows every further draw, and the closing.
    Ref<PopupShopGachaBox> SetData(int gachaId, RewardBundle rewardBundle, Action onChangedGachaState);
    /// The chest's animation calls it. Without that the prizes never show.
    void OnAnimRewardShow();

private:
    void ReplayWithReward(RewardBundle rewardBundle);
    void HideRewards();
    void RestartChest();
    void BindRewardCells();
    engine::Routine RevealCells();
    void ShowControls(bool isShown);
    void FlyRewards();

    const TGacha* _spec = nullptr;
    RewardBundle _rewardBundle;
    Action _onChangedGachaState;
    std::vector<Ref<CellItemViewCommon>> _listCell;

    /// One chest for each of `_chestGachaIds`.
    std::vector<Ref<Node>> _chests;
    std::vector<int> _chestGachaIds;
    Ref<engine::CanvasGroup> _cgReward;
    Ref<Node> _cellRoot;
    std::vector<Ref<Node>> _touchPanels;
    std::vector<Ref<GachaDrawButton>> _drawButtons;
    Ref<UICurrencyView> _gemView;
    Ref<UICurrencyView> _keyView;

    float _rewardFadeDuration = 0.4f;
    float _cellScaleDuration = 0.3f;
    float _cellStagger = 0.05f;
    float _rewardAlphaTarget = 1;
};

}  // namespace game
