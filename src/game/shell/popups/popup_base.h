// What every popup has: an opening and a closing animation, a place on the back key's stack, and its sound. A popup is
// made once and reused. The order of an opening is Awake (the first time), Show, and then the opener's SetData.
// An override of Bind, Show, Hide or OnDisable calls the one here. docs/screens.md has a complete example.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"
#include "game/shell/popups/popup_type.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class RectTransform;
struct Element;
}  // namespace engine

namespace game {

QS_ENUM(ePopupAnimType, None, Fade, Bubble, Slide_Bounce, Animator, Slide_Cubic, FullScreen_Bubble);
/// The back key closes the popup, does nothing at all while it is on top, or acts as if it were not there.
QS_ENUM(ePopupEscapeType, CAN_ESCAPE, BLOCK_ESCAPE, IGNORE);

class PopupBase : public engine::Component {
public:
    using eAnimType = ePopupAnimType;
    using ePopupEscapeType = game::ePopupEscapeType;
    using Action = std::function<void()>;

    static constexpr std::string_view kDefaultEventTrigger = "click";
    static constexpr std::string_view kDefaultEventContext = "shop_browse";

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    /// For the manager. Screens open a popup with PopupManager::Show.
    virtual void Show();
    /// The way to close a popup. Templates reach it as the handler "Hide".
    virtual void Hide();
    virtual void HideAnim();
    virtual void ShowComplete() {}
    virtual void HideComplete();

    /// Runs once, when the popup starts closing or is switched off.
    void AddInstantCloseAction(Action action);
    /// Completes at that same moment; at once if the popup is not open.
    engine::Task<> WaitForClose();
    /// What purchases inside the popup report. An empty value takes the default.
    Ref<PopupBase> SetAppEventTrigger(std::string_view trigger, std::string_view context);

    ePopupType PopupType() const { return popupType; }
    ePopupEscapeType CloseByEscapeType() const { return closeByEscapeType; }
    bool IsHiding() const { return _isHiding; }

    std::string AppEventTrigger{kDefaultEventTrigger};
    std::string AppEventContext{kDefaultEventContext};

protected:
    ePopupType popupType = ePopupType::NONE;
    /// What scales or slides: the link of that name, or else the child named "Window".
    Ref<engine::RectTransform> rtContent;
    float duration = 0.3f;
    ePopupEscapeType closeByEscapeType = ePopupEscapeType::CAN_ESCAPE;
    eAnimType animType = eAnimType::Bubble;
    Ref<engine::Animator> animator;
    std::string animatorCloseMessage = "Close";
    /// Keeps the sorting order of its template.
    bool isFixStackLayer = false;
    /// Neither counts in StackCount nor lifts the popups that open after it.
    bool isIgnoreStackLayer = false;
    Ref<engine::CanvasGroup> canvasGroup;

private:
    friend class PopupManager;

    void FindAnimatedParts(const engine::Element& element);
    engine::Tween StartAnimation();
    void PlayOpening();
    void PlayClosing();
    engine::Tween Slide(Vec2 to, engine::Ease ease) const;
    Vec2 PositionBelow() const;

    Ref<engine::Canvas> _canvas;
    std::optional<Vec2> _restPosition;
    engine::Tween _tween;
    bool _isHiding = false;
    std::vector<Action> _instantCloseAction;
};

/// A backdrop that closes its popup when it is tapped.
class PopupBackPanel final : public engine::Component, public engine::IClickHandler {
public:
    void Bind(engine::Binder& binder) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    Ref<PopupBase> _popup;
};

}  // namespace game
