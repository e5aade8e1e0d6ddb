/*
 * Drives a slider, its text and its full look from a current and a maximum value. SetValue writes
 * the text, stores the goal and hands over to MoveBar, which either jumps or runs a sequence; on
 * arrival the look is updated and then the callback runs.
 */
#include "game/shell/widgets/ui_custom_slider.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/utils/node_extension.h"

namespace game {
namespace {

using engine::Slider;
using engine::Tween;

constexpr int kMostFills = 5;

// Gives 0 to 1: 3 of 4 is 0.75, 7 of 4 is 1, and a negative ratio is 0.
float ProgressOf(double cur, double max) {
    const double ratio = cur / max;
    return ratio > 0 ? static_cast<float>(std::min(ratio, 1.0)) : 0;  // Also for 0 of 0.
}

}  // namespace

QS_COMPONENT(UICustomSlider);

void UICustomSlider::Bind(engine::Binder& binder) {
    slider = binder.Require<Slider>();
    binder.OptionalLink("txt", txt);
    binder.OptionalLink("goNormal", goNormal);
    binder.OptionalLink("goMax", goMax);
    binder.Field("isTween", isTween);
    binder.Field("tweenDuration", tweenDuration);
}

void UICustomSlider::OnEnable() {
    _goalProgress = 0;
    _isFirst = true;
}

void UICustomSlider::SetValue(double cur, double max, bool useAlphabet, int fillCount, Action onComplete) {
    const bool fillsToTop = fillCount >= 1 && onComplete;
    if (txt && !fillsToTop) {
        const auto write = useAlphabet ? framework::Utils::GetKmbtText : framework::Utils::GetThousandCommaText;
        txt->SetText(write(cur) + "/" + write(max));
    }

    const float goal = fillsToTop ? 1 : ProgressOf(cur, max);
    const bool isNewGoal = std::exchange(_goalProgress, goal) != goal;
    // An unchanged goal leaves the bar alone, and then onComplete is not called either, unless
    // this is the first value or fills are asked for.
    if (isNewGoal || _isFirst || fillCount > 0) {
        MoveBar(fillsToTop ? 0 : std::clamp(fillCount, 0, kMostFills), std::move(onComplete));
    }
}

void UICustomSlider::MoveBar(int fullFills, Action onComplete) {
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        UpdateState(_goalProgress);
        if (onComplete) onComplete();
    };
    _seq.Stop();
    if (std::exchange(_isFirst, false) || !isTween) {
        slider->SetValue(_goalProgress);
        return arrive();
    }

    // The full fills and the last run share the time equally: 0.3 seconds with 2 full fills gives
    // three runs of 0.1.
    const float seconds = tweenDuration / static_cast<float>(fullFills + 1);
    const auto runTo = [&](float value) {
        return Tween::Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
    };
    _seq = Tween::Sequence(this).Unscaled();
    for (int fill = 0; fill < fullFills; ++fill) _seq.Chain(runTo(1)).ChainCallback([this] { slider->SetValue(0); });
    _seq.Chain(runTo(_goalProgress)).OnComplete(arrive);
}

void UICustomSlider::SetMax() {
    _seq.Stop();
    // The goal is stored too, so a later SetValue to a full bar finds no new goal.
    slider->SetValue(_goalProgress = 1);
    if (txt) txt->SetText("MAX");
    UpdateState(1);
}

void UICustomSlider::UpdateState(float progress) {
    framework::CommonExtension::SetActiveGo(goNormal, progress != 1);
    framework::CommonExtension::SetActiveGo(goMax, progress == 1);
}

}  // namespace game
