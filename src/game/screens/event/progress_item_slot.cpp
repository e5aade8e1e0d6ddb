/*
 * Shows one milestone of a track and turns a tap into either a claim or an item popup. The owner
 * passes the whole state in through InitProgressItemSlot; gauge, check mark and claimable look are
 * then derived from those stored numbers. The slot never marks itself as claimed: after a claim
 * the owner has to initialise it again. Parts of the layout are optional, so each is tested before
 * use.
 */
#include "game/screens/event/progress_item_slot.h"

#include <algorithm>
#include <string>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/spec_extension.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/resource_manager.h"

namespace game {

QS_COMPONENT(ProgressItemSlot);

void ProgressItemSlot::Bind(engine::Binder& binder) {
    binder.OptionalLink("itemImg", _itemImg);
    binder.OptionalLink("itemAmountText", _itemAmountText);
    binder.OptionalLink("progressStepText", _progressStepText);
    binder.OptionalLink("itemCell", _itemCell);
    binder.OptionalLink("claimedCheckObj", _claimedCheckObj);
    binder.OptionalLink("claimEffect", _claimEffect);
    binder.OptionalLink("segmentSlider", _segmentSlider);
    binder.Handler("OnClickProgressItemBtn", &ProgressItemSlot::OnClickProgressItemBtn);
}

float ProgressItemSlot::GaugeFill(int requiredPoint, int previousRequired, int currentPoints) {
    // Widened to 64 bits so that the subtraction cannot overflow for extreme values.
    const int64_t span = int64_t{requiredPoint} - previousRequired;
    // Two steps with the same or a falling requirement leave no stretch to divide by, so the gauge
    // is simply full or empty.
    if (span < 1) return currentPoints >= requiredPoint ? 1.f : 0.f;
    // For a step from 20 to 50, 35 points give 15 / 30 = 0.5; 10 points give a negative share that
    // is clamped to 0, and 60 points stop at 1.
    const double fill = static_cast<double>(int64_t{currentPoints} - previousRequired) / static_cast<double>(span);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

void ProgressItemSlot::InitProgressItemSlot(eItem itemId, int itemCount, int requiredPoint, int previousRequired,
                                            int currentPoints, bool claimed, Action onClaim) {
    _itemId = itemId;
    _itemCount = itemCount;
    _item = SpecExtension::Get(itemId);
    _requiredPoint = requiredPoint;
    _segmentLo = previousRequired;
    _currentPoints = currentPoints;
    _claimed = claimed;
    _onClaim = std::move(onClaim);

    // A full item cell takes over both icon and amount; the separate image and text are filled
    // only in layouts without one.
    if (_itemCell) {
        _itemCell->SetData(RewardData(itemId, itemCount));
        DisableCellButton();
    } else {
        if (_itemImg) _itemImg->SetSprite(ResourceManager::ItemIcon(itemId));
        if (_itemAmountText) _itemAmountText->SetText(std::to_string(itemCount));
    }
    ShowGauge();
    RefreshState();
}

// The cell's claimable look is not touched here; RefreshState brings it in line with the new
// points.
void ProgressItemSlot::SetProgressGauge(int requiredPoint, int previousRequired, int currentPoints) {
    _requiredPoint = requiredPoint;
    _segmentLo = previousRequired;
    _currentPoints = currentPoints;
    ShowGauge();
}

void ProgressItemSlot::ShowGauge() {
    if (_progressStepText) _progressStepText->SetText(std::to_string(_requiredPoint));
    if (!_segmentSlider) return;
    _segmentSlider->SetRange(0, 1);
    _segmentSlider->SetInteractable(false);
    _segmentSlider->SetValueWithoutNotify(GaugeFill(_requiredPoint, _segmentLo, _currentPoints));
}

void ProgressItemSlot::RefreshState() {
    if (_claimedCheckObj) _claimedCheckObj->SetActive(_claimed);
    if (_itemCell) _itemCell->SetRewardable(IsClaimable());
    ShowGauge();
}

void ProgressItemSlot::OnClickProgressItemBtn() {
    if (IsClaimable()) {
        PlayClaimEffect();
        // A copy: the claim rebuilds the track, and with it this slot's action.
        if (const Action claim = _onClaim) claim();
        return;
    }
    // An item without a row has nothing to explain, so the tap is dropped.
    if (_item) PopupItemInfo::Open(_itemId, _itemCount, eCountMode::Provided);
}

void ProgressItemSlot::PlayClaimEffect() {
    if (!_claimEffect) return;
    _claimEffect->GetNode()->SetActive(true);
    _claimEffect->Play();
}

void ProgressItemSlot::DisableCellButton() {
    // The cell then lets taps through to this slot's own button.
    _itemCell->canClick = false;
    if (const auto button = _itemCell->GetComponent<engine::Button>()) button->SetEnabled(false);
    if (const auto image = _itemCell->GetComponent<engine::Image>()) image->SetTouchable(false);
}

}  // namespace game
