/*
 * Fills an item cell and routes its taps. SetData stores the item and its action, then
 * UpdateButton decides whether the cell takes taps and UpdateView passes the item to the modules
 * on its node. A tap runs the action or, without one, goes to the info module.
 */
#include "game/shell/items/cell_item_view.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/economy/items/reward_bundle.h"
#include "game/helpers/reward_item.h"
#include "game/save/item_data.h"
#include "game/shell/items/cell_item_modules.h"

namespace game {

QS_COMPONENT(CellItemViewBase);
QS_COMPONENT(CellItemViewCommon);

void CellItemViewBase::Bind(engine::Binder& binder) {
    binder.Field("canClick", canClick);
    _button = binder.Require<engine::Button>();
    _button->onClick.AddListener(this, &CellItemViewBase::OnClick);
}

void CellItemViewBase::SetData(const RewardData* rewardData, Action action) {
    const bool hasItem = rewardData && rewardData->Spec();
    if (hasItem) SetData(MakeItemData(*rewardData), std::move(action));
    // A null reward or one without a row hides the cell, which keeps its former item and action.
    SetActive(hasItem);
}

void CellItemViewBase::SetData(eItem item, int64_t amount, Action action) {
    SetData(RewardData(item, amount), std::move(action));
}

void CellItemViewBase::SetData(std::shared_ptr<IItemData> itemData, Action action) {
    ItemData = std::move(itemData);
    _action = std::move(action);
    UpdateButton();
    UpdateView();
}

void CellItemViewBase::UpdateView() {
    // Upholds the modules' rule that the item has a row. Without one they are not called and go on
    // showing the previous item.
    if (!ItemData || !ItemData->SpecItem()) return;
    for (const auto& module : GetNode()->GetComponents<CellItemViewModuleBase>()) module->Init(*ItemData);
}

void CellItemViewBase::SetRewardable(bool rewardable) {
    // Call this after SetData, since Init of the module switches the glow off at each refill.
    if (const auto glow = GetComponent<CellItemViewModuleRewardable>()) glow->SetRewardable(rewardable);
}

void CellItemViewBase::UpdateButton() {
    // Worked out here alone, so a later change to canClick needs another call to take effect.
    const bool takesTaps = canClick || HasAction();
    _button->SetEnabled(takesTaps);
    GetComponent<engine::Image>()->SetTouchable(takesTaps);
}

void CellItemViewBase::OnClick() {
    // A copy, since the action may fill this cell anew.
    if (const Action action = _action) return action();
    if (const auto info = GetComponent<CellItemViewModuleItemInfo>()) info->OnClick();
}

void CellItemViewCommon::Bind(engine::Binder& binder) {
    CellItemViewBase::Bind(binder);
    binder.OptionalLink("particle", _particle);
}

void CellItemViewCommon::PlayParticle() {
    if (_particle) _particle->Play();
}

}  // namespace game
