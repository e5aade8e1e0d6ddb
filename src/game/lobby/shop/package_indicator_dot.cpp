/*
 * Switches between two linked nodes, so that after each SetOn one is active and the other is not.
 */
#include "game/lobby/shop/package_indicator_dot.h"

#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(PackageIndicatorDot);

void PackageIndicatorDot::Bind(engine::Binder& binder) {
    binder.Link("onObject", _onObject);
    binder.Link("offObject", _offObject);
}

void PackageIndicatorDot::SetOn(bool isOn) {
    _onObject->SetActive(isOn);
    _offObject->SetActive(!isOn);
}

}  // namespace game
