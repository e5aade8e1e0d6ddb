#pragma once

#include "engine/async/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A bar that shows a value by how much of it the child bound as `fill` covers. With a child bound as `handle`, the
/// player can drag it, unless it is not interactable (`interactable="false"`): then it only shows what it is given.
class Slider : public Widget, public IDragHandler {
public:
    Event<float> onValueChanged;

    void Bind(Binder& binder) override;

    float Value() const { return _value; }
    /// Kept within the range; not-a-number gives its start.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return base::InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    /// Also false inside a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    bool AcceptsDrag(base::Vec2) const override;
    bool OnPressInside() override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

private:
    void MoveTo(base::Vec2 canvasPoint);
    void ShowValue();

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _isWhole = false;
    bool _isVertical = false;
    bool _isInteractable = true;
};

}  // namespace engine
