/*
 * Adds press animations and a repeating click to the engine's button. A press starts the animation
 * and arms the hold; Update then counts the delay and the intervals, and dispatches clicks in
 * growing batches. Release, exit, cancel and disabling all go through ResetClick, which ends the
 * hold. The cancel flag outlives that reset until the next press, so that the click that follows a
 * release can still be swallowed.
 */
#include "game/shell/widgets/uc_button.h"

#include "engine/scene/binder.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr float kScaleSeconds = 0.2f;
constexpr Vec2 kStretched{0.9f, 1.1f};
constexpr Vec2 kSquashed{1.1f, 0.9f};
constexpr Vec2 kResting{1, 1};
/// A tick gives one click, and one more for every so many of the count.
constexpr int kCountPerExtraClick = 60;

int NextKeepCount(int count) {
    constexpr std::pair<int, int> kStepBelow[] = {{30, 7}, {60, 6}, {120, 5}, {150, 4}, {180, 3}, {240, 2}, {500, 1}};
    for (const auto& [limit, step] : kStepBelow) {
        // Adds the step and then a tenth of the sum, rounded down: from 0 the count goes 7, 15,
        // 24, 34. From 500 on it grows by 1.
        if (count < limit) return count + step + (count + step) / 10;
    }
    return count + 1;
}

/// Adds this frame's time unless `elapsed` is there already.
bool HasWaited(float& elapsed, float seconds) {
    // The frame that reaches the limit still returns false; the next one returns true, and adds
    // nothing more.
    if (elapsed >= seconds) return true;
    elapsed += Time::UnscaledDeltaTime();
    return false;
}

}  // namespace

QS_COMPONENT(UCButton);

void UCButton::Bind(engine::Binder& binder) {
    // It has a feedback and a sound of its own.
    SetPressDepth(0);
    SetSound({});
    Button::Bind(binder);
    binder.Field("isKeepClick", isKeepClick);
    binder.Field("pressType", pressType);
    binder.Field("pressScaleX", pressScaleX);
    binder.Field("pressScaleY", pressScaleY);
    binder.OptionalLink("animTarget", animTarget);
}

void UCButton::OnEnable() {
    ResetClick();
    // The button may have been disabled in the middle of an animation, away from its resting
    // scale.
    BackToNormal();
}

void UCButton::OnDisable() {
    Button::OnDisable();
    ResetClick();
}

void UCButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    Animate();
    _isPress = true;
    _isCancel = false;
    onStartClick.Dispatch();
}

void UCButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    BackToNormal();
    // A hold that has repeated has had its clicks.
    _isCancel |= _keepCount > 0;
    // Has to follow the line above, which reads the _keepCount that this clears.
    ResetClick();
    SoundManager::PlaySFX("SFX_Click");
}

void UCButton::OnPointerExit(const engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    BackToNormal();
    ResetClick();
}

void UCButton::OnPointerClick(const engine::PointerEvent& event) {
    if (!_isCancel) Button::OnPointerClick(event);
    ResetClick();
}

void UCButton::Cancel() {
    _isCancel = true;
    ResetClick();
}

void UCButton::ResetClick() {
    _keepCount = 0;
    _checkDelayKeepTime = 0;
    _checkPressTime = 0;
    IsLongPressing = false;
    _isPress = false;
    onResetClick.Dispatch();
}

void UCButton::Animate() {
    // Jelly takes three steps of 0.1 s and ends at rest. Scale holds its one pose until
    // BackToNormal, and None plays nothing.
    if (pressType == eButtonPressType::Jelly) PlaySteps({kStretched, kSquashed, kResting}, JELLY_GAP_DURATION);
    if (pressType == eButtonPressType::Scale) PlaySteps({Vec2(pressScaleX, pressScaleY)}, kScaleSeconds);
}

void UCButton::BackToNormal() {
    KillAnimation();
    // A button already at rest starts no tween.
    if (GetTransform()->LocalScale() != _originScale) PlaySteps({kResting}, kScaleSeconds);
}

void UCButton::PlaySteps(std::initializer_list<Vec2> factors, float secondsEach) {
    KillAnimation();
    _sequence = engine::Tween::Sequence(this).Unscaled();
    for (const Vec2& factor : factors) {
        _sequence.Chain(
            engine::Tween::Scale(GetTransform(), _originScale * factor, secondsEach).WithEase(engine::Ease::OutBack));
    }
}

void UCButton::UpdateKeepClick() {
    const bool isHeld = _isPress && isKeepClick && !_isCancel;
    // The && keeps the timer still unless the button is held. The interval timer below likewise
    // starts only once the 0.3 s delay is over.
    IsLongPressing = isHeld && HasWaited(_checkDelayKeepTime, KEEP_DELAY_TIME);
    if (IsLongPressing && HasWaited(_checkPressTime, KEEP_PRESS_CLICK_TIME) && IsInteractable()) RepeatClick();
}

void UCButton::RepeatClick() {
    _checkPressTime = 0;
    _keepCount = NextKeepCount(_keepCount);
    // Any one of the clicks may use up what the button spends, or close its screen.
    for (int left = _keepCount / kCountPerExtraClick + 1; left > 0 && _isPress && IsInteractable(); --left) {
        onClick.Dispatch();
    }
    // The last animation may be unfinished, so each repeat starts again from the resting scale.
    GetTransform()->SetLocalScale(_originScale);
    Animate();
}

}  // namespace game
