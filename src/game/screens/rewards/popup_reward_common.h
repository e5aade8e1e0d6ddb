// The popups that show what the player has just been given, one cell popping up after another, the rarest first. They
// grant nothing.
#pragma once

#include <vector>

#include "game/economy/items/reward_bundle.h"
#include "game/shell/popups/popup_manager.h"

namespace engine {
class Text;
}

namespace game {

class CellItemViewCommon;

class RewardRevealPopup : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;

protected:
    /// Starts the reveal afresh.
    void BindRewards(RewardBundle bundle);
    void SkipAnimation();
    virtual void OnClickCell(const RewardData& reward);
    virtual void SetRevealed(bool isRevealed) = 0;

private:
    engine::Routine Animate();

    Ref<Node> trCellRoot;
    std::vector<Ref<CellItemViewCommon>> _listCell;
    /// The cells whose reveal has begun.
    size_t _animCellIndex = 0;
    engine::RoutineHandle _reveal;
};

/// The first tap completes the reveal, and the next closes it.
class PopupRewardCommon final : public RewardRevealPopup {
public:
    void Bind(engine::Binder& binder) override;
    void HideComplete() override;

    void SetData(const RewardBundle& bundle) { BindRewards(bundle); }
    void OnClickTouchPanel();

private:
    void OnClickCell(const RewardData& reward) override;
    void SetRevealed(bool isRevealed) override { _canTouch = isRevealed; }

    bool _canTouch = false;
};

/// For an event's draw. It cannot be skipped, and may end on a button to draw again.
class PopupGachaRewar final : public RewardRevealPopup {
public:
    static constexpr std::string_view LOC_DRAW_MORE = "UI_GACHA_REWARD_POPUP_GACHA_BTN_TEXT";

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void HideComplete() override;

    void SetData(const RewardBundle& bundle, int drawCount = 0, int cost = 0, Action onGachaClick = {});
    void OnClickGacha();
    void OnClickReceive() { Hide(); }

private:
    void SetRevealed(bool isRevealed) override { _buttonRoot->SetActive(isRevealed); }
    void SetDrawAgain(Action onGachaClick);

    Ref<Node> _buttonRoot;
    Ref<Node> _gachaButton;
    Ref<engine::Text> _gachaLabelText;
    Ref<engine::Text> _gachaCostText;
    Action _onGachaClick;
};

}  // namespace game
