/*
 * Takes a popup through showing and hiding: each routine waits a frame, then runs the subclass's
 * hooks around an optional transition. Both share `_isInTransition`, which marks the stretch
 * between the first hook and the last, and neither starts its hooks while it is set. Initialize
 * has to come first, since it finds the transition that both await.
 */
#include "framework/module/popup/popup_base.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "framework/module/popup/popup_system.h"
#include "framework/utils/kiv.h"

namespace framework {
namespace {

// Empties the slot before making the call, so a callback that fills the same slot again leaves its
// new one in place for the next hide.
void CallOnce(std::function<void()>& callback) {
    if (callback) std::exchange(callback, nullptr)();
}

}  // namespace

void PopupComponent::Bind(engine::Binder& binder) {
    binder.Field("isAllwaysOnTop", _isAllwaysOnTop);
}

engine::Ref<engine::Canvas> PopupComponent::PopupCanvas() const {
    return GetComponent<engine::Canvas>();
}

bool PopupComponent::Interactable() const {
    return PopupCanvas() && PopupCanvas()->IsInputEnabled();
}

void PopupComponent::SetInteractable(bool isInteractable) {
    if (const auto canvas = PopupCanvas()) canvas->SetInputEnabled(isInteractable);
}

void PopupComponent::Initialize() {
    if (!PopupCanvas()) return kiv::LogError("[PopupHandler] Initialize : Canvas is null.");
    _popupTransition = GetComponent<IPopupTransition>();
    SetActive(false);
    OnInitialize();
}

// Both routines run on the popup system, so the popup may be destroyed during any of their waits.

engine::Routine PopupComponent::ShowCoroutine() {
    const engine::Pin pin(*this);
    co_await engine::NextFrame();
    SetActive(true);
    if (_isInTransition) co_return kiv::LogError("[PopupBase] CoShow : Already in transition.");

    _isInTransition = true;
    OnBeforeShow();
    if (_popupTransition) co_await _popupTransition->TransitionInCoroutine();
    OnAfterShow();
    SetInteractable(true);
    _isInTransition = false;
}

engine::Routine PopupComponent::HideCoroutine() {
    const engine::Pin pin(*this);
    co_await engine::NextFrame();
    if (_isInTransition) {
        kiv::LogError("[PopupBase] CoHide : Already in transition.");
    } else {
        _isInTransition = true;
        // Input goes off ahead of the hooks and the transition, so the popup takes none while it
        // moves out. ShowCoroutine mirrors this and turns input on after them.
        SetInteractable(false);
        OnBeforeHide();
        CallOnce(_onBeforeHide);
        if (_popupTransition) co_await _popupTransition->TransitionOutCoroutine();
        OnAfterHide();
        CallOnce(_onAfterHide);
        _isInTransition = false;
    }
    SetActive(false);
}

engine::Ref<IPopupBase> PopupComponent::Close() {
    return PopupSystem::Hide(this);
}

}  // namespace framework
