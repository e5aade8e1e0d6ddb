/*
 * Turns the horizontal distance of a drag into one call to the left or right handler.
 */
#include "game/shell/widgets/ui_swipe_area.h"

#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(UISwipeArea);

void UISwipeArea::Bind(engine::Binder& binder) {
    binder.Field("threshold", _threshold);
}

void UISwipeArea::Bind(std::function<void()> onSwipeLeft, std::function<void()> onSwipeRight) {
    _onSwipeLeft = std::move(onSwipeLeft);
    _onSwipeRight = std::move(onSwipeRight);
}

void UISwipeArea::OnDrag(const engine::PointerEvent& event) {
    const float distance = event.position.x - event.pressPosition.x;
    // Measured from the press: with a threshold of 80, going from 500 to 420 is -80 and fires
    // left.
    if (_fired || std::abs(distance) < _threshold) return;
    _fired = true;
    if (const auto onSwipe = distance < 0 ? _onSwipeLeft : _onSwipeRight) onSwipe();
}

}  // namespace game
