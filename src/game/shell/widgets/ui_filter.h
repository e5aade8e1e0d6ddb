// A panel that grows open and shrinks shut, such as a drop-down list. It is active from opening until it has shut.
#pragma once

#include "engine/animation/curve.h"
#include "engine/ui/rect_transform.h"
#include "game/prelude.h"

namespace game {

class UIFilter final : public engine::Widget {
public:
    void Bind(engine::Binder& binder) override;

    void Set(bool isOn);
    /// Toggles it.
    void OnClick() { Set(!_isOn); }

private:
    engine::Routine Resize();

    Ref<engine::RectTransform> _trtarget;
    Vec2 _startSize{};
    Vec2 _endSize{};
    float _duration = 0.2f;
    engine::Curve _onCurve = *engine::Curve::Parse("0:0:0:3 1:1:0:0");
    engine::Curve _offCurve = _onCurve;
    bool _isOn = false;
};

}  // namespace game
