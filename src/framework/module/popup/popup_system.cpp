/*
 * Keeps a table of registered popups by key and a stack of the open ones. Show and Hide make their
 * checks at once, then start a routine that updates the stack, awaits the popup's own coroutine
 * and dispatches the notices. Input follows the stack: what lies on top loses it before a push,
 * and what is uncovered gets it back after the top popup has hidden. LateUpdate turns the back key
 * into a call on the top popup.
 */
#include "framework/module/popup/popup_system.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/helpers/collections.h"
#include "framework/utils/kiv.h"
#include "framework/utils/node_extension.h"

namespace framework {
namespace {

using base::Format;
using engine::Routine;
using Popup = PopupSystem::Popup;

Popup Refuse(std::string_view reason) {
    kiv::LogError(Format("[PopupSystem] {0}", reason));
    return {};
}

}  // namespace

QS_COMPONENT(PopupSystem);

void PopupSystem::OnFireAwake() {
    kiv::Log("[PopupSystem] OnFireAwake");
}

void PopupSystem::OnFireDestroy() {
    // Only popups built from templates are destroyed here. Those handed to Register from elsewhere
    // are left alone.
    for (const std::string& key : _builtInKeys) {
        if (const Popup popup = _popupTable.GetOr(key)) engine::Destroy(popup->GO());
    }
    kiv::Log("[PopupSystem] Destroyed.");
}

void PopupSystem::Register(const std::string& key, Popup popupBase) {
    if (key.empty()) {
        Refuse("Register : Key is null or empty.");
    } else if (Inst()->_popupTable.contains(key)) {
        Refuse(Format("Register : Popup is already registed - {0}", key));
    } else {
        // Initialize runs before the popup is in the table, so a lookup of its key from inside
        // OnInitialize does not find it yet. A refused duplicate is not initialized at all.
        popupBase->Initialize();
        Inst()->_popupTable.emplace(key, popupBase);
    }
}

void PopupSystem::Unregister(const std::string& key) {
    PopupSystem& system = *Inst();
    // Fetched before the erase, because the reference is still needed to destroy the node and to
    // clear the stack.
    const Popup popup = system._popupTable.GetOr(key);
    if (system._popupTable.erase(key) == 0) Refuse(Format("Unregister : Popup is not registed - {0}", key));
    if (system._builtInKeys.erase(key) == 0 || !popup) return;

    engine::Destroy(popup->GO());
    if (ListExtension::TryRemove(system._popups, popup)) system.SetTopInteractable(true);
}

Popup PopupSystem::LoadFromBuiltIn(const std::string& key) {
    const Popup popup = KivEx::BuildIfItHas<IPopupBase>(key, CachedTransform());
    if (!popup) return {};
    // Marks the popup as made by the system, which is what lets Unregister and OnFireDestroy
    // destroy it.
    _builtInKeys.insert(key);
    Register(key, popup);
    return popup;
}

Popup PopupSystem::LoadFromAddressable(const std::string& key) {
    kiv::ThowNotImplementedException("A popup cannot be loaded through the asset service: " + key);
}

Popup PopupSystem::Show(const std::string& key) {
    PopupSystem& system = *Inst();
    const Popup popup = system._popupTable.contains(key) ? system._popupTable.at(key) : system.LoadFromBuiltIn(key);
    if (!popup) return Refuse(Format("CoShowPopup : Popup is not registed - {0}", key));
    // A popup that is moving or already open is still returned to the caller. Only the log tells
    // that no routine was started.
    if (popup->IsInTransition()) {
        Refuse(Format("CoShowPopup : {0} is in transition.", popup->PopupName()));
    } else if (std::find(system._popups.begin(), system._popups.end(), popup) != system._popups.end()) {
        Refuse(Format("CoShowPopup : View already shown. - {0}", popup->PopupName()));
    } else {
        system.StartRoutine(system.CoShowPopup(popup));
    }
    return popup;
}

Popup PopupSystem::Hide(const std::string& key) {
    if (!IsAnyPopupShow()) return Refuse("Hide : Popup is not show.");
    const Popup popup = Inst()->_popupTable.GetOr(key);
    return popup ? Hide(popup) : Refuse(Format("Hide : Popup is not registed. - {0}", key));
}

Popup PopupSystem::Hide(Popup popupBase) {
    if (popupBase->IsInTransition()) return Refuse(Format("Hide : {0} is in transition.", popupBase->PopupName()));
    Inst()->StartRoutine(Inst()->CoHidePopup(popupBase));
    return popupBase;
}

engine::RoutineHandle PopupSystem::HideAll(std::set<std::string> excepts) {
    return Inst()->StartRoutine(Inst()->CoHideAll(std::move(excepts)));
}

bool PopupSystem::IsShow(const std::string& key) {
    const Popup popup = Inst()->_popupTable.GetOr(key);
    return popup && popup->IsShow();
}

Popup PopupSystem::Current() {
    std::vector<Popup>& popups = Inst()->_popups;
    // Entries that have become null are dropped at each call, so the last one is a popup that can
    // be used.
    std::erase(popups, nullptr);
    return popups.empty() ? Popup() : popups.back();
}

Routine PopupSystem::CoShowPopup(Popup popup) {
    SetTopInteractable(false);
    // Worked out before the push, while Current() is still the popup underneath. With no main
    // canvas and a base of 10, the first popup gets 10 and the second 11. If the first is an
    // always-on-top one, the loop below then lifts it to 12.
    const int order = NextSortingOrder();
    popup->PopupCanvas()->SetSortingOrder(order);
    for (const Popup& open : _popups) {
        if (open->IsAllwaysOnTop()) open->PopupCanvas()->SetSortingOrder(order + 1);
    }
    _popups.push_back(popup);

    co_await popup->ShowCoroutine();
    // Another may have opened over it meanwhile.
    if (Current() != popup) popup->SetInteractable(false);
    _onPopupShow.Dispatch(popup->PopupName(), popup);
    _onPopupShowObservable.Dispatch(popup->PopupName(), popup);
}

Routine PopupSystem::CoHidePopup(Popup popup) {
    // Asked before the removal, after which the answer would always be no. A popup taken from the
    // middle of the stack hands input to nobody, since the one on top keeps it.
    const bool wasCurrent = Current() == popup;
    ListExtension::TryRemove(_popups, popup);

    co_await popup->HideCoroutine();
    if (wasCurrent) SetTopInteractable(true);
    _onPopupHide.Dispatch(popup->PopupName(), popup);
    _onPopupHideObservable.Dispatch(popup->PopupName(), popup);
}

Routine PopupSystem::CoHideAll(std::set<std::string> excepts) {
    // The stack may change during any of the waits.
    const std::vector<Popup> topFirst(_popups.rbegin(), _popups.rend());
    std::string kept;
    for (const Popup& popup : topFirst) {
        // Passes over popups that were destroyed or hidden by someone else while an earlier one
        // was awaited.
        if (!popup || std::find(_popups.begin(), _popups.end(), popup) == _popups.end()) continue;
        if (excepts.contains(popup->PopupName())) {
            kept += Format("({0})", popup->PopupName());
        } else {
            // Awaited rather than started as a routine of its own, so each popup has finished
            // hiding before the next begins.
            co_await CoHidePopup(popup);
        }
    }
    kiv::Log(Format("[PopupSystem] Hide All Complete. [excepts => {0}]", kept));
}

int PopupSystem::NextSortingOrder() const {
    const auto below = Current() ? Current()->PopupCanvas() : _mainCanvas;
    return below ? below->SortingOrder() + 1 : _baseSortingOrder;
}

// With an empty stack the main canvas is switched instead, so the same call serves the first show
// and the last hide.
void PopupSystem::SetTopInteractable(bool isInteractable) {
    if (const Popup top = Current()) {
        top->SetInteractable(isInteractable);
    } else if (_mainCanvas) {
        _mainCanvas->SetInputEnabled(isInteractable);
    }
}

void PopupSystem::LateUpdate() {
    const engine::Input& input = engine::Input::Get();
    // The exchange gives last frame's state and stores this frame's. Adding a press seen in this
    // frame catches a key that went down and up between two frames. The escape itself comes on
    // release.
    const bool wasDown = std::exchange(_isBackKeyDown, input.IsBackKeyDown()) || input.WasBackKeyPressed();
    if (wasDown && !_isBackKeyDown) Escape();
}

void PopupSystem::Escape() {
    const Popup top = Current();
    const double now = engine::Time::Now(engine::Clock::Real);
    // With the default interval of 1, an escape at 5.0 seconds makes one at 5.4 ignored and one at
    // 6.0 accepted. Ignored presses do not restart the interval, because the time is stored only
    // after OnEscape.
    if (!EscapeEnabled || !top || top->IsInTransition() || now - _escapePressedTime < _escapeMinInterval) return;
    top->OnEscape();
    _escapePressedTime = now;
}

}  // namespace framework
