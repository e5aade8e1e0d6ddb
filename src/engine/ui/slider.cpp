/*
 * Keeps a number inside a range and mirrors it in the fill and the optional handle. Presses and
 * drags turn a pointer position into a value and use the same setter as code does, so rounding,
 * clamping and the change event apply alike.
 */
#include "engine/ui/slider.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace engine {

QS_COMPONENT(Slider);

void Slider::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Field("min", _min);
    binder.Field("max", _max);
    binder.Field("value", _value);
    binder.Field("whole", _isWhole);
    binder.Field("vertical", _isVertical);
    binder.Field("interactable", _isInteractable);
    binder.Link("fill", _fill);
    binder.OptionalLink("handle", _handle);
    binder.Signal("change", onValueChanged);
    binder.WhenBuilt([this] { ShowValue(); });
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Dispatch(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Not-a-number differs even from itself, so once stored it would make every later comparison
    // report a change.
    value = std::isnan(value) ? _min : base::Clamp(_isWhole ? std::round(value) : value, _min, _max);
    if (std::exchange(_value, value) != value) ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
    // The same value can sit elsewhere in the new range: 5 is half of 0 to 10 but a quarter of 0
    // to 20. SetValue alone would not redraw that.
    ShowValue();
}

void Slider::ShowValue() {
    const Axis axis = _isVertical ? kAxisY : kAxisX;
    const auto along = [&](base::Vec2 point) {
        point[axis] = NormalizedValue();
        return point;
    };
    if (_handle) _handle->SetAnchor(along({0.5f, 0.5f}));
    if (const auto image = _fill->GetComponent<Image>(); image && image->GetFillMode() != FillMode::None) {
        image->SetFillAmount(NormalizedValue());
    } else {
        // Without a fill mode the rectangle itself is stretched up to the value, and switched off
        // at zero.
        _fill->SetActive(NormalizedValue() > 0);
        _fill->SetSpan({{0, 0}, along({1, 1})});
    }
}

bool Slider::IsInteractable() const {
    return _isInteractable && CanvasGroup::AllowsInteraction(*GetNode());
}

bool Slider::AcceptsDrag(base::Vec2) const {
    return _handle && IsInteractable();
}

bool Slider::OnPressInside() {
    if (!AcceptsDrag({})) return false;
    MoveTo(Input::Get().PointerPosition());
    return true;
}

void Slider::MoveTo(base::Vec2 canvasPoint) {
    const Axis axis = _isVertical ? kAxisY : kAxisX;
    const base::Rect track = GetRect()->WorldRect();
    // On a track from 100 to 300 with a range of 0 to 10, a pointer at 150 gives 0.25 and so 2.5,
    // or 3 if whole.
    SetValue(base::Lerp(_min, _max, base::InverseLerp(track.min[axis], track.max[axis], canvasPoint[axis])));
}

}  // namespace engine
