/*
 * Turns pointer events into clicks, sounds and a pressed look. A press or release records only its
 * moment, and Apply, which runs whenever the canvas collects its tree, works out from that how far
 * down the button is. An accepted click goes from OnPointerClick to the virtual Activate, where
 * Toggle flips its state before the click is raised.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.12f;
constexpr base::Color kPressedTint{0.86f, 0.86f, 0.9f, 1.f};
/// A wide button would move too far at its ends, so it shrinks no more than one of this length does.
constexpr float kLongestPressedSide = 320;

struct ButtonSounds {
    Event<const std::string&> onSound;
};

}  // namespace

QS_COMPONENT(Button);
QS_COMPONENT(Toggle);

Event<const std::string&>& Button::OnSound() {
    return Engine::Service<ButtonSounds>().onSound;
}

void Button::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Require<Image>()->SetTouchable(binder.Attribute<bool>("touch").value_or(true));
    binder.Field("sound", _sound);
    binder.Field("pressDepth", _pressDepth);
    binder.Field("disabledSprite", _disabledSprite);
    binder.Field("greyWhenDisabled", _greyWhenDisabled);
    // Comes after `disabledSprite` is bound, since it puts that sprite on the image.
    SetInteractable(binder.Attribute<bool>("interactable").value_or(true));
    binder.Signal("click", onClick);
    binder.Signal("press", onPress);
}

bool Button::IsInteractable() const {
    return _isInteractable && CanvasGroup::AllowsInteraction(*GetNode());
}

void Button::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    if (const auto face = GetComponent<Image>()) face->SetOverrideSprite(isInteractable ? Sprite() : _disabledSprite);
}

void Button::SetPressed(bool isPressed) {
    // The moment moves only on a real change, so an exit that follows a release does not restart
    // the animation.
    if (std::exchange(_isPressed, isPressed) != isPressed) _pressChangedAt = Time::Now(Clock::Unscaled);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    onPress.Dispatch();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Not checked for interactability, so a button that is shut off while held still comes up.
    SetPressed(false);
}

void Button::OnPointerExit(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!_sound.empty()) OnSound().Dispatch(_sound);
    Activate();
}

void Button::Apply(CanvasState& state) const {
    // Looks at its own flag alone, so a canvas group that is not interactable leaves the look
    // unchanged.
    state.isGreyed |= !_isInteractable && _greyWhenDisabled;
    const auto elapsed = static_cast<float>(Time::Now(Clock::Unscaled) - _pressChangedAt);
    // 0 is up and 1 is fully down: 0.03 s after a release it is 1 - 0.03 / 0.12 = 0.75. The
    // initial moment, minus infinity, clamps to 0.
    const float down = base::Clamp01(_isPressed ? elapsed / kPressSeconds : 1 - elapsed / kReleaseSeconds);
    if (down == 0 || _pressDepth == 0) return;

    const base::Rect area = GetRect()->WorldRect();
    // Held at 640 wide with a depth of 0.06, it shrinks by 0.03, or 19.2 units, just as one 320
    // wide does by 0.06.
    const float shrink = down * _pressDepth * kLongestPressedSide / std::max(kLongestPressedSide, area.Width());
    // The offset of centre * shrink keeps the centre where it was while the rest closes in on it.
    state.warp = state.warp * base::Affine::From(area.Center() * shrink, 0, base::Vec2(1 - shrink));
    state.tint = state.tint * base::Lerp(base::Color::White(), kPressedTint, down);
}

void Toggle::Bind(Binder& binder) {
    Button::Bind(binder);
    binder.Field("isOn", _isOn);
    binder.OptionalLink("on", _onFace);
    binder.OptionalLink("off", _offFace);
    binder.Signal("change", onValueChanged);
    binder.WhenBuilt([this] { SetOnWithoutNotify(_isOn); });
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnWithoutNotify(isOn);
    onValueChanged.Dispatch(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_onFace) _onFace->SetActive(isOn);
    if (_offFace) _offFace->SetActive(!isOn);
}

void Toggle::Activate() {
    SetOn(!_isOn);
    Button::Activate();
}

}  // namespace engine
