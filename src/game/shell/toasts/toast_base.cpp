/*
 * Shows and hides a toast by switching its node, with Hide passing through ToastManager.
 */
#include "game/shell/toasts/toast_base.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {

void ToastBase::Bind(engine::Binder& binder) {
    canvasGroup = binder.Require<engine::CanvasGroup>();
    binder.Field("toastType", toastType);
}

void ToastBase::Show() {
    _isHiding = false;
    SetActive(true);
}

void ToastBase::Hide() {
    ToastManager::HideToastData(this);
}

void ToastBase::HideAnim() {
    // A repeated call does nothing until Show or OnDisable clears the flag.
    if (!std::exchange(_isHiding, true)) HideComplete();
}

}  // namespace game
