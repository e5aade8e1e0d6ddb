/*
 * Ties a dot to the badge that its key names. Init waits for RedDotManager, then RegisterEvent
 * listens to the badge, whose updates reach UpdateView through CheckEnabled. SetKey registers at
 * once, without that wait.
 */
#include "game/shell/badges/ui_red_dot.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/shell/badges/red_dot_manager.h"

namespace game {

QS_COMPONENT(UIRedDot);

void UIRedDot::Bind(engine::Binder& binder) {
    binder.Field("key", key);
    binder.OptionalLink("goDot", goDot);
}

engine::Task<> UIRedDot::Init() {
    // SetKey may have run first and found the badge already.
    if (_badge) co_return;
    UpdateView(false);
    if (!IsValid()) co_return;
    co_await engine::WaitUntil(
        [this] { return IsDestroyed() || (RedDotManager::IsCreated() && RedDotManager::Inst()->IsInitialized()); });
    if (!IsDestroyed()) RegisterEvent();
}

void UIRedDot::SetKey(std::string path) {
    key = std::move(path);
    RegisterEvent();
}

void UIRedDot::ClearKey() {
    UnRegisterEvent();
    key.clear();
    Dot()->SetActive(false);
}

void UIRedDot::Hide() {
    if (!IsValid()) return Dot()->SetActive(false);
    if (!RedDotManager::GetRedDot(key)->children.empty()) return;
    UpdateView(false);
    RedDotManager::SetRedDot(key, false);
}

void UIRedDot::SetLock(bool locked) {
    _isLocked = locked;
    UpdateView(false);
}

void UIRedDot::RegisterEvent() {
    // Lets go of the former badge first, or a new key would leave the dot listening to both.
    UnRegisterEvent();
    if (IsValid()) {
        _badge = RedDotManager::GetRedDot(key);
        _badge->OnUpdateValue.AddListener(this, &UIRedDot::CheckEnabled);
    }
    CheckEnabled();
}

void UIRedDot::UnRegisterEvent() {
    if (_badge) _badge->OnUpdateValue.RemoveListeners(this);
    _badge = nullptr;
}

void UIRedDot::CheckEnabled() {
    UpdateView(_badge && _badge->value);
}

void UIRedDot::UpdateView(bool value) {
    const bool shows = value && !_isLocked;
    // Events mark changes only: a second lit update does not dispatch OnShow again. OnHide goes
    // out while the dot is still active, OnShow once it is.
    if (shows == IsActive()) return;
    if (!shows) OnHide.Dispatch();
    Dot()->SetActive(shows);
    if (shows) OnShow.Dispatch();
}

}  // namespace game
