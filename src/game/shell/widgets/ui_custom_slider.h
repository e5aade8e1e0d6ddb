// A progress bar that says "current/maximum", can glide to its value through several full fills, and has a look of its
// own when it is full. The first value after each enabling is shown at once.
#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class UICustomSlider final : public engine::Component {
public:
    using Action = std::function<void()>;

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;

    /// With both a `fillCount` and an `onComplete` it only runs to the top, and leaves the new value to the callback.
    void SetValue(double cur, double max, bool useAlphabet = false, int fillCount = 0, Action onComplete = {});
    void SetMax();
    void SetTween(bool isTweened) { isTween = isTweened; }
    void UpdateState(float progress);
    /// May be none.
    Ref<engine::Text> Text() const { return txt; }

private:
    void MoveBar(int fullFills, Action onComplete);

    Ref<engine::Slider> slider;
    Ref<engine::Text> txt;
    bool isTween = false;
    float tweenDuration = 0.3f;
    Ref<Node> goNormal;
    Ref<Node> goMax;

    engine::Tween _seq;
    bool _isFirst = true;
    float _goalProgress = 0;
};

}  // namespace game
