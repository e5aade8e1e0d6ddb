/*
 * Reveals a bundle of rewards one cell after another, for a plain reward popup and for a gacha
 * result that can offer another draw. BindRewards sorts the bundle, fits the pooled cells to it
 * and starts Animate; SkipAnimation ends that routine early and brings the cells to the same final
 * state. The two share _animCellIndex, which counts the cells whose reveal has begun.
 */
#include "game/screens/rewards/popup_reward_common.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "game/gamedata/localize.h"
#include "game/helpers/pool_names.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Tween;

constexpr float kPopSeconds = 0.3f;
constexpr float kCellInterval = 0.05f;

// A tween still running would overwrite the new scale on its next step, so it is stopped first.
void SetScaleAtOnce(const CellItemViewCommon& cell, float scale) {
    Tween::StopAll(cell.GetNode());
    cell.GetNode()->SetLocalScale(scale);
}

}  // namespace

QS_COMPONENT(PopupRewardCommon);
QS_COMPONENT(PopupGachaRewar);

void RewardRevealPopup::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("trCellRoot", trCellRoot);
}

void RewardRevealPopup::Show() {
    PopupBase::Show();
    SoundManager::PlaySFX("SFX_Reward");
}

void RewardRevealPopup::BindRewards(RewardBundle bundle) {
    bundle.SortByRarityDesc();
    // A cell that goes back to the pool must not take a half-grown size with it.
    for (const auto& cell : _listCell) SetScaleAtOnce(*cell, 1);
    // After this there is one cell for each reward, which the loop below needs, since it indexes
    // the rewards by cell.
    framework::Utils::SetCellListSize(_listCell, static_cast<int>(bundle.rewards.size()), trCellRoot,
                                      ePoolUi::CellItemViewCommon);
    for (size_t index = 0; index < _listCell.size(); ++index) {
        const RewardData& reward = bundle.rewards[index];
        // The click handler keeps its own copy of the reward, because the bundle ends with this
        // call.
        _listCell[index]->SetData(reward, [this, reward](auto&&...) { OnClickCell(reward); });
    }
    // An earlier reveal must stop before the next begins, or both would advance _animCellIndex.
    _reveal.Stop();
    _reveal = StartRoutine(Animate());
}

engine::Routine RewardRevealPopup::Animate() {
    SetRevealed(false);
    for (const auto& cell : _listCell) SetScaleAtOnce(*cell, 0);
    // Cells start 0.05 s apart and grow for 0.3 s, so several grow at once. With 10 cells the last
    // starts at about 0.45 s, and the popup counts as revealed at about 0.5 s, while that cell is
    // still growing.
    for (_animCellIndex = 0; _animCellIndex < _listCell.size();) {
        const Ref<CellItemViewCommon> cell = _listCell[_animCellIndex++];
        cell->PlayParticle();
        Tween::Scale(cell->GetNode(), 1.f, kPopSeconds).WithEase(engine::Ease::OutBack).Unscaled();
        co_await engine::DelayReal(kCellInterval);
    }
    SetRevealed(true);
}

void RewardRevealPopup::SkipAnimation() {
    _reveal.Stop();
    for (const auto& cell : _listCell) SetScaleAtOnce(*cell, 1);
    // Only cells that have not begun still owe their particles: skipped after 4 of 10, the loop
    // plays the remaining 6. After a finished reveal it plays none.
    for (; _animCellIndex < _listCell.size(); ++_animCellIndex) _listCell[_animCellIndex]->PlayParticle();
    SetRevealed(true);
}

void RewardRevealPopup::OnClickCell(const RewardData& reward) {
    PopupItemInfo::Open(reward.Type(), reward.Amount(), eCountMode::Provided);
}

void PopupRewardCommon::Bind(engine::Binder& binder) {
    RewardRevealPopup::Bind(binder);
    binder.Handler("OnClickTouchPanel", &PopupRewardCommon::OnClickTouchPanel);
}

void PopupRewardCommon::HideComplete() {
    RewardRevealPopup::HideComplete();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::REWARD_OFF);
}

void PopupRewardCommon::OnClickTouchPanel() {
    _canTouch ? Hide() : SkipAnimation();
}

// While the reveal runs, a tap on a cell skips it just as a tap on the panel does; item details
// open only afterwards.
void PopupRewardCommon::OnClickCell(const RewardData& reward) {
    _canTouch ? RewardRevealPopup::OnClickCell(reward) : SkipAnimation();
}

void PopupGachaRewar::Bind(engine::Binder& binder) {
    RewardRevealPopup::Bind(binder);
    binder.Link("buttonRoot", _buttonRoot);
    binder.Link("gachaButton", _gachaButton);
    binder.Link("gachaLabelText", _gachaLabelText);
    binder.Link("gachaCostText", _gachaCostText);
    binder.Handler("OnClickGacha", &PopupGachaRewar::OnClickGacha);
    binder.Handler("OnClickReceive", &PopupGachaRewar::OnClickReceive);
}

void PopupGachaRewar::Show() {
    RewardRevealPopup::Show();
    // Clears any action from the last use, so SetData has to come after Show or its draw button
    // would be hidden again.
    SetDrawAgain({});
}

void PopupGachaRewar::HideComplete() {
    SetDrawAgain({});
    RewardRevealPopup::HideComplete();
}

void PopupGachaRewar::SetData(const RewardBundle& bundle, int drawCount, int cost, Action onGachaClick) {
    BindRewards(bundle);
    _gachaLabelText->SetText(Localize(LOC_DRAW_MORE, drawCount));
    _gachaCostText->SetText(std::to_string(cost));
    SetDrawAgain(std::move(onGachaClick));
}

// The button is visible exactly while there is an action to run, so both change only here.
void PopupGachaRewar::SetDrawAgain(Action onGachaClick) {
    _onGachaClick = std::move(onGachaClick);
    _gachaButton->SetActive(static_cast<bool>(_onGachaClick));
}

// The action is copied before hiding because HideComplete empties the member.
void PopupGachaRewar::OnClickGacha() {
    // Closed first, because a draw that ends at once opens this popup again.
    const Action draw = _onGachaClick;
    Hide();
    if (draw) draw();
}

}  // namespace game
