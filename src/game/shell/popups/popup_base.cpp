/*
 * Runs a popup's life from Show to OnDisable. Show switches the node on, plays the opening and
 * registers for the back key; Hide goes through PopupManager, and HideAnim plays the closing,
 * whose end switches the node off. Both animations are built on one sequence from StartAnimation,
 * so starting either stops the other. The close listeners wait in one list, which HideAnim or
 * OnDisable empties before running them, so that each runs once whichever way the popup goes away.
 */
#include "game/shell/popups/popup_base.h"

#include "engine/animation/animator.h"
#include "engine/async/errors.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "framework/utils/node_extension.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/shell/input_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Ease;
using engine::RectTransform;
using engine::Tween;

constexpr float kBubbleScale = 0.5f;
constexpr float kFullScreenScale = 1.1f;

void RunAll(const std::vector<PopupBase::Action>& actions) {
    for (const PopupBase::Action& action : actions) engine::Guarded(action);
}

}  // namespace

QS_COMPONENT(PopupBase);
QS_COMPONENT(PopupBackPanel);

void PopupBase::Bind(engine::Binder& binder) {
    _canvas = binder.Require<engine::Canvas>();
    canvasGroup = binder.Require<engine::CanvasGroup>();
    binder.Field("popupType", popupType);
    binder.Field("animType", animType);
    binder.Field("duration", duration);
    binder.Field("closeByEscapeType", closeByEscapeType);
    binder.Field("animatorCloseMessage", animatorCloseMessage);
    binder.Field("isFixStackLayer", isFixStackLayer);
    binder.Field("isIgnoreStackLayer", isIgnoreStackLayer);
    binder.OptionalLink("rtContent", rtContent);
    // Depends on animType, which must therefore be read above.
    if (animType == eAnimType::Animator) binder.OptionalLink("animator", animator);
    binder.Handler("Hide", &PopupBase::Hide);
    binder.WhenBuilt([this, &element = binder.GetElement()] { FindAnimatedParts(element); });
}

// Checks while the popup is being built what the animations later dereference unchecked: an
// animator for Animator, and rtContent for the bubbles and slides. A bound rtContent wins over the
// child "Window".
void PopupBase::FindAnimatedParts(const engine::Element& element) {
    if (const auto window = GetNode()->Find("Window"); window && !rtContent) {
        rtContent = window->GetComponent<RectTransform>();
    }
    if (animType == eAnimType::Animator) {
        if (!animator) animator = GetComponent<engine::Animator>();
        if (!animator) element.Fail("animType Animator needs an Animator on the root, or one bound as \"animator\"");
    } else if (animType != eAnimType::None && animType != eAnimType::Fade && !rtContent) {
        element.Fail("this animType needs a child named \"Window\", or one bound as \"rtContent\"");
    }
}

void PopupBase::Show() {
    // The popup is reused, so this undoes what HideAnim switched off the last time.
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksTouches(true);
    _isHiding = false;
    SetActive(true);
    PlayOpening();
    if (closeByEscapeType == ePopupEscapeType::CAN_ESCAPE) {
        InputManager::AddEscapeStack(GetNode(), [this] { Hide(); });
    }
    SoundManager::PlaySFX("SFX_Popup");
}

void PopupBase::Hide() {
    PopupManager::HidePopupData(this);
}

void PopupBase::HideAnim() {
    // A second call during the closing would otherwise restart the animation.
    if (_isHiding) return;
    canvasGroup->SetInteractable(false);
    _isHiding = true;
    // Before the closing, which may end at once and let a listener open the popup anew.
    InputManager::RemoveEscapeStack(GetNode());
    // Taken out before the closing, because None and FullScreen_Bubble switch the node off inside
    // PlayClosing, and OnDisable would then run the listeners itself. They run after PlayClosing
    // so that a listener may show this popup again: its opening then stops the closing, and not
    // the other way round.
    const std::vector<Action> listeners = std::exchange(_instantCloseAction, {});
    PlayClosing();
    RunAll(listeners);
}

void PopupBase::HideComplete() {
    canvasGroup->SetBlocksTouches(true);
    SetActive(false);
}

void PopupBase::OnDisable() {
    // Also reached when the node is switched off without HideAnim; the listeners still in the list
    // then run here.
    _isHiding = false;
    PopupManager::RemoveStack(this);
    ItemShopSlot::ClearScreenSession(base::EnumName(popupType));
    RunAll(std::exchange(_instantCloseAction, {}));
}

Tween PopupBase::StartAnimation() {
    _tween.Stop();
    Tween::StopAll(canvasGroup);
    if (rtContent) {
        Tween::StopAll(rtContent->GetNode());
        // Recorded once, before the first slide moves the content. Read later, it could be a
        // position halfway through a stopped slide, and the popup would drift.
        if (!_restPosition) _restPosition = rtContent->AnchoredPosition();
    }
    // The group owns it, so that a popup may stop all tweens of its own without cutting its closing short.
    return _tween = Tween::Sequence(canvasGroup).Unscaled();
}

void PopupBase::PlayOpening() {
    const Tween opening = StartAnimation();
    const auto fadeIn = [&] {
        canvasGroup->SetAlpha(0);
        opening.Group(Tween::Alpha(canvasGroup, 1.f, duration));
    };
    const auto springFrom = [&](float scale) {
        rtContent->GetNode()->SetLocalScale(scale);
        opening.Group(Tween::Scale(rtContent->GetNode(), 1.f, duration).WithEase(Ease::OutBack));
    };

    switch (animType) {
        // Returns before OnComplete is set, so ShowComplete is not called for this type.
        case eAnimType::None: return;
        case eAnimType::Fade: fadeIn(); break;
        case eAnimType::Bubble:
            fadeIn();
            springFrom(kBubbleScale);
            break;
        // Shrinks from 1.1 to 1 without a fade.
        case eAnimType::FullScreen_Bubble: springFrom(kFullScreenScale); break;
        case eAnimType::Slide_Bounce:
        case eAnimType::Slide_Cubic:
            fadeIn();
            rtContent->SetAnchoredPosition(PositionBelow());
            // OutBack overshoots the resting place and settles back; OutCubic just slows down into
            // it.
            opening.Group(Slide(*_restPosition, animType == eAnimType::Slide_Bounce ? Ease::OutBack : Ease::OutCubic));
            break;
        case eAnimType::Animator:
            // A reused popup would otherwise keep the state in which its closing left the
            // animator.
            animator->Rebind();
            animator->Advance(0);
            // The sequence holds nothing but this delay, since the animator moves by itself. The
            // duration must match the clip, or ShowComplete comes too early or too late.
            opening.ChainDelay(duration);
            break;
    }
    opening.OnComplete(this, [this] { ShowComplete(); });
}

void PopupBase::PlayClosing() {
    const Tween closing = StartAnimation();
    const auto fadeOut = [&] { return closing.Group(Tween::Alpha(canvasGroup, 0.f, duration)); };

    switch (animType) {
        case eAnimType::None: SetActive(false); return;
        case eAnimType::FullScreen_Bubble:
            HideComplete();
            SetActive(false);
            return;
        case eAnimType::Fade: fadeOut(); break;
        case eAnimType::Bubble:
            // No start value is set, so closing during an opening continues from the current alpha
            // and scale.
            fadeOut().Group(Tween::Scale(rtContent->GetNode(), kBubbleScale, duration).WithEase(Ease::InBack));
            break;
        case eAnimType::Slide_Bounce:
        case eAnimType::Slide_Cubic: fadeOut().Group(Slide(PositionBelow(), Ease::OutCubic)); break;
        case eAnimType::Animator:
            animator->SetTrigger(animatorCloseMessage);
            // Again a stand-alone delay: the node goes off after the duration, whether or not the
            // clip has ended.
            closing.ChainDelay(duration);
            break;
    }
    closing.OnComplete(this, [this] { HideComplete(); });
}

Tween PopupBase::Slide(Vec2 to, Ease ease) const {
    return Tween::Property(rtContent, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                           duration)
        .WithEase(ease);
}

Vec2 PopupBase::PositionBelow() const {
    // One content height below the resting place: a rest at y 100 and a height of 600 give y -500.
    return *_restPosition - Vec2(0, rtContent->Height());
}

void PopupBase::AddInstantCloseAction(Action action) {
    if (action) _instantCloseAction.push_back(std::move(action));
}

engine::Task<> PopupBase::WaitForClose() {
    // During the closing, HideAnim has already emptied the list, so a listener added now would
    // miss the moment this waits for.
    if (_isHiding || !IsActiveInHierarchy()) return {};
    engine::CompletionSource<> closed;
    AddInstantCloseAction([closed] { closed.TrySetResult(); });
    return closed.GetTask();
}

Ref<PopupBase> PopupBase::SetAppEventTrigger(std::string_view trigger, std::string_view context) {
    AppEventTrigger = trigger.empty() ? kDefaultEventTrigger : trigger;
    AppEventContext = context.empty() ? kDefaultEventContext : context;
    return this;
}

void PopupBackPanel::Bind(engine::Binder& binder) {
    binder.OptionalLink("popup", _popup);
}

void PopupBackPanel::OnPointerClick(const engine::PointerEvent&) {
    // Without a link, the first tap looks up the nearest popup above this node and keeps it.
    if (!_popup) _popup = framework::TransformExtension::FindClosestParentWithComponent<PopupBase>(GetNode(), false);
    // Further taps on the backdrop during the closing are dropped.
    if (_popup && !_popup->IsHiding()) _popup->Hide();
}

}  // namespace game
