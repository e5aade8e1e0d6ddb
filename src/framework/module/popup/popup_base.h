// The base of PopupSystem's popups: `class APopup : public PopupBase<APopup>`. The popup's node has a canvas, and may
// have an IPopupTransition. Attribute: `isAllwaysOnTop`.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/module/popup/popup_roles.h"

namespace framework {

/// What does not depend on the popup's class.
class PopupComponent : public engine::Component, public IPopupBase {
public:
    void Bind(engine::Binder& binder) override;

    bool IsAllwaysOnTop() const override { return _isAllwaysOnTop; }
    std::string PopupName() const override { return Name(); }
    engine::Ref<engine::Canvas> PopupCanvas() const override;
    bool Interactable() const override;
    void SetInteractable(bool isInteractable) override;
    bool IsInTransition() const override { return _isInTransition; }
    bool IsShow() const override { return IsActiveSelf(); }
    engine::Ref<engine::Node> GO() const override { return GetNode(); }

    void Initialize() override;
    engine::Routine ShowCoroutine() override;
    engine::Routine HideCoroutine() override;
    void OnEscape() override { Close(); }

    /// None if it cannot be closed now.
    engine::Ref<IPopupBase> Close();
    template <class T>
    engine::Ref<T> Close() {
        return Close().As<T>();
    }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnBeforeShow() {}
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide() {}

    std::function<void()> _onBeforeHide;
    std::function<void()> _onAfterHide;

private:
    bool _isAllwaysOnTop = false;
    bool _isInTransition = false;
    engine::Ref<IPopupTransition> _popupTransition;
};

template <class T>
class PopupBase : public PopupComponent {
public:
    using Callback = std::function<void(T&)>;

    /// Each is called once, by the next hide.
    engine::Ref<T> SetOnBeforeHide(Callback callback) { return Store(_onBeforeHide, std::move(callback)); }
    engine::Ref<T> SetOnAfterHide(Callback callback) { return Store(_onAfterHide, std::move(callback)); }

private:
    T* Store(std::function<void()>& slot, Callback callback) {
        T* self = static_cast<T*>(this);
        slot = nullptr;
        if (callback) slot = [self, callback = std::move(callback)] { callback(*self); };
        return self;
    }
};

}  // namespace framework
