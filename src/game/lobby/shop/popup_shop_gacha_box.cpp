/*
 * Every draw, the first and each further one, goes through ReplayWithReward, which clears the last
 * result, restarts the chest and fills the cells while they are still transparent. Nothing more
 * happens until OnAnimRewardShow is called; it fades the group in and starts RevealCells, which
 * grows the cells one after another with the controls hidden. `_rewardBundle` and `_listCell` are
 * filled together and must keep matching by index, because FlyRewards pairs them when the popup
 * hides.
 */
#include "game/lobby/shop/popup_shop_gacha_box.h"

#include "engine/async/routine.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "framework/helpers/ui_extension.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"
#include "game/lobby/shop/gacha_draw_button.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {
namespace {

using engine::Tween;

// Icons that fly for one currency reward, whatever its amount; any other reward sends a single
// icon.
constexpr int kCurrencyIconCount = 8;

}  // namespace

QS_COMPONENT(PopupShopGachaBox);

void PopupShopGachaBox::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("chests", _chests);
    binder.Field("chestGachaIds", _chestGachaIds);
    binder.Link("cgReward", _cgReward);
    binder.Link("cellRoot", _cellRoot);
    binder.Link("touchPanels", _touchPanels);
    binder.Link("drawButtons", _drawButtons);
    binder.Link("gemView", _gemView);
    binder.Link("keyView", _keyView);
    binder.Field("rewardFadeDuration", _rewardFadeDuration);
    binder.Field("cellScaleDuration", _cellScaleDuration);
    binder.Field("cellStagger", _cellStagger);
    binder.Field("rewardAlphaTarget", _rewardAlphaTarget);
    binder.Handler("OnAnimRewardShow", &PopupShopGachaBox::OnAnimRewardShow);
}

Ref<PopupShopGachaBox> PopupShopGachaBox::SetData(int gachaId, RewardBundle rewardBundle, Action onChangedGachaState) {
    // The row has to be in place before the replay, which reads it to pick the chest, the buttons'
    // data and the key currency.
    _spec = Facade::Spec()->TGacha().Get(gachaId);
    _onChangedGachaState = std::move(onChangedGachaState);
    ReplayWithReward(std::move(rewardBundle));
    return this;
}

void PopupShopGachaBox::ReplayWithReward(RewardBundle rewardBundle) {
    _rewardBundle = std::move(rewardBundle);
    // Comes first so that a reveal still running from the last draw cannot go on scaling cells
    // that are being bound to new rewards.
    HideRewards();
    RestartChest();
    BindRewardCells();
    for (const auto& button : _drawButtons) {
        button->SetData(_spec, [this](const RewardBundle& prizes) {
            ReplayWithReward(prizes);
            if (_onChangedGachaState) _onChangedGachaState();
        });
    }
    _gemView->ChangeTargetCurrency(eItem::GEM);
    _keyView->ChangeTargetCurrency(_spec->currencyA);
    SoundManager::PlaySFX("SFX_GachaBox");
}

void PopupShopGachaBox::HideRewards() {
    // A reveal stopped halfway leaves the controls hidden. They return when the next one runs to
    // its end.
    StopAllRoutines();
    Tween::StopAll(_cgReward);
    _cgReward->SetAlpha(0);
    _cgReward->SetBlocksTouches(false);
}

void PopupShopGachaBox::RestartChest() {
    for (size_t i = 0; i < _chests.size(); ++i) {
        // Switching off first makes a chest that is already showing become active anew, so drawing
        // the same gacha twice starts it over.
        _chests[i]->SetActive(false);
        _chests[i]->SetActive(_chestGachaIds.at(i) == _spec->id);
    }
}

void PopupShopGachaBox::BindRewardCells() {
    const std::vector<RewardData>& rewards = _rewardBundle.rewards;
    framework::Utils::SetCellListSize(_listCell, static_cast<int>(rewards.size()), _cellRoot,
                                      ePoolUi::CellItemViewCommon);
    // A cell without an action of its own opens its item's information.
    for (size_t i = 0; i < rewards.size(); ++i) _listCell[i]->SetData(rewards[i]);
}

void PopupShopGachaBox::OnAnimRewardShow() {
    // Brings a repeated call back to alpha 0 with no second reveal running. It also turns touches
    // off, so they are turned on after it.
    HideRewards();
    _cgReward->SetBlocksTouches(true);
    Tween::Alpha(_cgReward, _rewardAlphaTarget, _rewardFadeDuration).Unscaled();
    StartRoutine(RevealCells());
}

engine::Routine PopupShopGachaBox::RevealCells() {
    ShowControls(false);
    // All cells shrink to nothing before the first one grows. Otherwise the later ones would stand
    // at full size while the group fades in.
    for (const auto& cell : _listCell) {
        Tween::StopAll(cell->GetNode());
        cell->GetNode()->SetLocalScale(0.f);
    }
    for (const auto& cell : _listCell) {
        Tween::Scale(cell->GetNode(), 1.f, _cellScaleDuration).WithEase(engine::Ease::OutBack).Unscaled();
        // The wait is the stagger, not the growth, so cells overlap. With 0.05 and 0.3 seconds,
        // the tenth cell starts at about 0.45, the controls return at 0.5 and that cell is full
        // size at 0.75.
        co_await engine::DelayUnscaled(_cellStagger);
    }
    ShowControls(true);
}

void PopupShopGachaBox::ShowControls(bool isShown) {
    for (const Ref<Node>& panel : _touchPanels) panel->SetActive(isShown);
    _gemView->SetActive(isShown);
    _keyView->SetActive(isShown);
}

void PopupShopGachaBox::HideAnim() {
    // A second call while the popup is already hiding must not send the icons off again.
    if (!IsHiding()) FlyRewards();
    PopupBase::HideAnim();
}

void PopupShopGachaBox::FlyRewards() {
    for (size_t i = 0; i < _listCell.size(); ++i) {
        const RewardData& reward = _rewardBundle.rewards[i];
        const int iconCount = reward.Spec()->main_type == eItemMainType::CURRENCY ? kCurrencyIconCount : 1;
        UIFxManager::SpawnFlyItems(reward.Type(), _listCell[i]->Position(), iconCount);
    }
}

void PopupShopGachaBox::HideComplete() {
    PopupBase::HideComplete();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::REWARD_OFF);
    if (_onChangedGachaState) _onChangedGachaState();
}

}  // namespace game
