// What PopupSystem asks of a popup, and what a popup may offer to whoever opens it.
#pragma once

#include <string>

#include "engine/async/routine.h"
#include "engine/scene/node.h"

namespace engine {
class Canvas;
}

namespace framework {

class IPopupBase {
public:
    virtual ~IPopupBase() = default;

    virtual bool IsAllwaysOnTop() const = 0;
    // HideAll compares its exceptions with this name, not with the registry's key, and the notices
    // carry it too.
    virtual std::string PopupName() const = 0;
    virtual engine::Ref<engine::Canvas> PopupCanvas() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
    // Show, Hide and the back key are refused while this holds. HideAll does not ask.
    virtual bool IsInTransition() const = 0;
    virtual bool IsShow() const = 0;
    virtual engine::Ref<engine::Node> GO() const = 0;

    // Called by Register just before the popup enters the table, and so ahead of any show through
    // the system.
    virtual void Initialize() = 0;
    virtual engine::Routine ShowCoroutine() = 0;
    virtual engine::Routine HideCoroutine() = 0;
    virtual void OnEscape() = 0;
};

class IPopupTransition {
public:
    virtual ~IPopupTransition() = default;

    // PopupComponent awaits this between OnBeforeShow and OnAfterShow, and turns input on only
    // when it has ended.
    virtual engine::Routine TransitionInCoroutine() = 0;
    virtual engine::Routine TransitionOutCoroutine() = 0;
};

template <class Popup, class... Values>
class IPopupParameter {
public:
    virtual ~IPopupParameter() = default;

    virtual engine::Ref<Popup> SetParameter(Values... parameters) = 0;
};

template <class Popup, class... Values>
class IPopupResult {
public:
    virtual ~IPopupResult() = default;

    virtual engine::Ref<Popup> SetResult(Values... results) = 0;
};

}  // namespace framework
