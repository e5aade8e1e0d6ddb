/*
 * Draws the tutorial overlay and decides which touches pass through its hole. A spotlight step
 * turns the target's rectangle into a hole, from which the dim, the arrow and the speech panel are
 * placed; the pulse redraws the dim and the arrow alone. A dialogue step closes the hole and
 * places the panel by a share of the screen height. The step, the hole and the pulse scale are
 * kept between calls, so that the hole can follow a moving target. Initialize has to come first,
 * because hiding resets the dim to the opacity read there.
 */
#include "game/lobby/tutorial/tutorial_dim_controller.h"

#include "base/format.h"
#include "engine/async/routine.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/localize.h"

namespace game {
namespace {

constexpr float kArrowGap = 20;
constexpr float kPulseGrowth = 0.05f;
constexpr float kPulseHalfPeriod = 0.4f;

}  // namespace

QS_COMPONENT(TutorialDimController);
QS_COMPONENT(TutorialDimRaycastFilter);

void TutorialDimController::Bind(engine::Binder& binder) {
    binder.Link("dimImage", dimImage);
    binder.Link("arrowRectS", arrowRectS);
    binder.Link("goDesc", goDesc);
    binder.Link("textDesc", textDesc);
    binder.OptionalLink("goCharacter", goCharacter);
}

void TutorialDimController::Initialize() {
    // Read before HideSpotlight, which writes this value back to the image.
    _dimAlpha = dimImage->Alpha();
    HideSpotlight();
}

void TutorialDimController::ShowSpotlight(Ref<engine::RectTransform> target, const TutorialStepData& step) {
    // Kept because later calls of UpdateSpotlight and the pulse bring no step with them.
    _step = step;
    dimImage->SetActive(true);
    arrowRectS->SetActive(true);
    if (ShowMessage(step) &&
        (step.messagePosition == MessagePosition::Left || step.messagePosition == MessagePosition::Right)) {
        framework::kiv::LogWarning(base::Format("[Tutorial] messagePosition은 Up/Down만 지원합니다. 현재 값: {0}",
                                                base::EnumName(step.messagePosition)));
        goDesc->SetActive(false);
    }
    UpdateSpotlight(target);

    // Both routines run until HideSpotlightKeepDim stops them, so a spotlight should be hidden
    // before the next is shown, or two pulses would write the same scale.
    if (step.fadeInDuration > 0) StartRoutine(FadeInSpotlight(step.fadeInDuration));
    if (step.enablePulse) StartRoutine(PulseAnimation());
}

void TutorialDimController::UpdateSpotlight(Ref<engine::RectTransform> target) {
    const base::Rect area = target->WorldRect();
    // The padding counts on both sides: a target of 100 by 40 with the default padding of 10 gets
    // a hole of 120 by 60.
    _hole = base::Rect::Around(area.Center() + _step.spotlightOffset, area.Size() + 2.f * _step.spotlightPadding);
    DrawHole();
    if (goDesc->IsActiveSelf()) UpdateDescriptionTransform();
}

void TutorialDimController::ShowDialogue(const TutorialStepData& step) {
    // Comes first because it also hides the guide and the panel that are switched on below. It
    // puts the dim out too, so a dialogue shows without it.
    HideSpotlight();
    if (goCharacter) goCharacter->SetActive(true);
    if (ShowMessage(step)) UpdateDialoguePosition(step.messagePosition);
}

void TutorialDimController::HideSpotlight() {
    HideSpotlightKeepDim();
    dimImage->SetActive(false);
}

void TutorialDimController::HideSpotlightKeepDim() {
    // Stopped before the reset, or a running fade or pulse would overwrite the alpha and the scale
    // on its next frame.
    StopAllRoutines();
    _pulseScale = 1;
    _hole = {};
    dimImage->SetHole(_hole, 0);
    // A fade that was cut short would leave the dim invisible, and still blocking.
    dimImage->SetAlpha(_dimAlpha);
    goDesc->SetActive(false);
    arrowRectS->SetActive(false);
    if (goCharacter) goCharacter->SetActive(false);
}

bool TutorialDimController::LetsTouchThrough(Vec2 point) const {
    const Vec2 half = _hole.Size() / 2.f;
    // A closed hole has no size and lets nothing through.
    if (!_passthroughHole || half.x <= 0 || half.y <= 0) return false;
    // Tests against the unpulsed hole with rounded corners. For 100 by 60 and a corner radius of
    // 50, the radius becomes 30. A point 40 right and 20 up of the centre lies (20, 20) into the
    // corner: 800 is within 900, so it passes. At 45 and 20 it is 1025, and the dim keeps the
    // touch.
    const float radius = std::min({_step.cornerRadius, half.x, half.y});
    const Vec2 intoCorner = glm::max(glm::abs(point - _hole.Center()) - (half - radius), 0.f);
    return glm::dot(intoCorner, intoCorner) <= radius * radius;
}

bool TutorialDimController::ShowMessage(const TutorialStepData& step) {
    const bool hasMessage = !step.messageText.empty();
    goDesc->SetActive(hasMessage);
    if (hasMessage) TextLocalize(textDesc, step.messageText);
    return hasMessage;
}

void TutorialDimController::DrawHole() {
    // The scale goes into a local size and leaves _hole alone, so the touch area and the panel
    // stay still. A width of 120 swells to 126 at the peak, and the arrow moves out with the edge.
    const Vec2 size = _hole.Size() * _pulseScale;
    dimImage->SetHole(base::Rect::Around(_hole.Center(), size), _step.cornerRadius);
    UpdateArrowTransform(size);
}

void TutorialDimController::UpdateArrowTransform(Vec2 holeSize) {
    const Vec2 reach = holeSize / 2.f + kArrowGap;
    const auto point = [this](Vec2 offset, float degrees) {
        Place(arrowRectS, _hole.Center() + offset);
        arrowRectS->SetRotation(degrees);
    };
    // Unrotated, the arrow points right. Its place is opposite to its direction: Top puts it below
    // the hole, turned by 90 degrees to point up. Custom leaves it where it was.
    switch (_step.arrowPosition) {
        case MessagePosition::Top: return point({0, -reach.y}, 90);
        case MessagePosition::Bottom: return point({0, reach.y}, -90);
        case MessagePosition::Left: return point({reach.x, 0}, 180);
        case MessagePosition::Right: return point({-reach.x, 0}, 0);
        case MessagePosition::Center: return point({0, 0}, 0);
        case MessagePosition::Custom: return;
    }
}

void TutorialDimController::UpdateDescriptionTransform() {
    if (_step.messagePosition != MessagePosition::Top && _step.messagePosition != MessagePosition::Bottom) return;
    const base::Rect screen = engine::Canvas::ScreenArea();
    const float halfHeight = goDesc->Height() / 2;
    const float lowest = screen.min.y + halfHeight;
    const float highest = screen.max.y - halfHeight;

    // Takes the offset out again, so the panel is measured from the target's own height on screen
    // and not from the shifted hole.
    const float targetY = _hole.Center().y - _step.spotlightOffset.y;
    const float distance = _hole.Height() / 2 + kArrowGap + arrowRectS->Height() + halfHeight + _step.descMargin;
    const float offset = _step.messagePosition == MessagePosition::Top ? distance : -distance;
    // With a hole 60 high, an arrow of 50, a panel of 100 and no margin, the distance is 30 + 20 +
    // 50 + 50 = 150. On a screen from 0 to 900, a target at 800 would put the panel at 950, above
    // the limit of 850, so it flips to 650.
    const bool fits = targetY + offset >= lowest && targetY + offset <= highest;
    const float y = fits ? targetY + offset : targetY - offset;
    // The flipped side may not fit either, hence the clamp. If the panel is taller than the
    // screen, the lower limit wins.
    Place(goDesc, {screen.Center().x, std::max(lowest, std::min(y, highest))});
}

void TutorialDimController::UpdateDialoguePosition(MessagePosition side) {
    const base::Rect screen = engine::Canvas::ScreenArea();
    // Shares count from the bottom; sides other than Top and Bottom get the middle.
    const float share = side == MessagePosition::Top ? 0.75f : side == MessagePosition::Bottom ? 0.25f : 0.5f;
    Place(goDesc, {screen.Center().x, screen.min.y + screen.Height() * share});
}

void TutorialDimController::Place(Ref<engine::RectTransform> element, Vec2 point) const {
    // Takes canvas points and makes them relative to the screen's centre, which expects elements
    // anchored there.
    element->SetAnchoredPosition(point - engine::Canvas::ScreenArea().Center());
}

engine::Routine TutorialDimController::FadeInSpotlight(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        dimImage->SetAlpha(_dimAlpha * base::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
}

engine::Routine TutorialDimController::PulseAnimation() {
    // Has no end of its own: it grows and shrinks in turn until the routines are stopped.
    for (bool isGrowing = true;; isGrowing = !isGrowing) {
        for (float elapsed = 0; elapsed < kPulseHalfPeriod;) {
            elapsed += Time::DeltaTime();
            const float progress = base::Clamp01(elapsed / kPulseHalfPeriod);
            _pulseScale = 1 + kPulseGrowth * (isGrowing ? progress : 1 - progress);
            DrawHole();
            co_await engine::NextFrame();
        }
    }
}

bool TutorialDimRaycastFilter::TakesTouchAt(Vec2 canvasPoint) const {
    const auto controller = GetComponentInParent<TutorialDimController>();
    // Without a controller above it the dim takes the touch, so a detached dim blocks.
    return !controller || !controller->LetsTouchThrough(canvasPoint);
}

}  // namespace game
