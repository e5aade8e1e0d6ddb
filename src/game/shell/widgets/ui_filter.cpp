/*
 * Animates a rectangle between two sizes in a routine and switches the panel off once it has shut.
 */
#include "game/shell/widgets/ui_filter.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(UIFilter);

void UIFilter::Bind(engine::Binder& binder) {
    Widget::Bind(binder);
    binder.OptionalLink("trTarget", _trtarget);
    binder.Field("startSize", _startSize);
    binder.Field("endSize", _endSize);
    binder.Field("duration", _duration);
    binder.Field("onCurve", _onCurve);
    binder.Field("offCurve", _offCurve);
}

void UIFilter::Set(bool isOn) {
    _isOn = isOn;
    SetActive(true);
    // A resize still running is dropped, so that two do not set the size in turn; the new one
    // starts from the full opposite size.
    StopAllRoutines();
    StartRoutine(Resize());
}

engine::Routine UIFilter::Resize() {
    const Ref<engine::RectTransform> target = _trtarget ? _trtarget : GetRect();
    const Vec2 from = _isOn ? _startSize : _endSize;
    const Vec2 to = _isOn ? _endSize : _startSize;
    for (float elapsed = 0; elapsed < _duration;) {
        elapsed += Time::UnscaledDeltaTime();
        const float progress = (_isOn ? _onCurve : _offCurve).Evaluate(elapsed / _duration);
        target->SetSize(base::LerpUnclamped(from, to, base::Clamp01(progress)));
        co_await engine::NextFrame();
    }
    // Sets the exact end whatever the curve gives, also when a duration of 0 skips the loop.
    target->SetSize(to);
    SetActive(_isOn);
}

}  // namespace game
