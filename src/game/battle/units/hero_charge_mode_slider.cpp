/*
 * Moves a slider between empty and full with one coroutine at a time. The Start methods first set
 * the value to the opposite end, then hand over to the Update methods, which stop the running
 * routine and start MoveTo from wherever the value stands. MoveTo takes one step a frame while its
 * condition holds and reports once the goal is reached.
 */
#include "game/battle/units/hero_charge_mode_slider.h"

#include "engine/scene/binder.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

constexpr float kEmpty = 0.f;
constexpr float kFull = 1.f;

}  // namespace

QS_COMPONENT(Hero_Charge_Mode_Slider);

void Hero_Charge_Mode_Slider::Bind(engine::Binder& binder) {
    binder.Link("slider", _slider);
}

void Hero_Charge_Mode_Slider::SetFull() {
    StopRoutine();
    _slider->SetValue(kFull);
}

void Hero_Charge_Mode_Slider::StartFill(float duration, Condition isActive, Action onComplete) {
    _slider->SetValue(kEmpty);
    UpdateFillSpeed(duration, std::move(isActive), std::move(onComplete));
}

void Hero_Charge_Mode_Slider::StartDrain(float duration, Condition isActive, Action onComplete) {
    _slider->SetValue(kFull);
    UpdateDrainSpeed(duration, std::move(isActive), std::move(onComplete));
}

void Hero_Charge_Mode_Slider::UpdateFillSpeed(float totalDuration, Condition isActive, Action onComplete) {
    StopRoutine();
    _routine = StartRoutine(MoveTo(kFull, totalDuration, std::move(isActive), std::move(onComplete)));
}

void Hero_Charge_Mode_Slider::UpdateDrainSpeed(float totalDuration, Condition isActive, Action onComplete) {
    StopRoutine();
    _routine = StartRoutine(MoveTo(kEmpty, totalDuration, std::move(isActive), std::move(onComplete)));
}

engine::Routine Hero_Charge_Mode_Slider::MoveTo(float goal, float totalDuration, Condition isActive,
                                                Action onComplete) {
    // At least one frame passes, so that onComplete never starts the next run inside the call that started this one.
    do {
        co_await engine::NextFrame();
        // A duration of zero or less jumps to the goal without asking isActive, and keeps the
        // division below from dividing by zero.
        if (totalDuration <= 0) {
            _slider->SetValue(goal);
        } else if (!isActive || isActive()) {
            // The step is a share of the whole range, not of the way left: from 0.5 with a
            // totalDuration of 4, the goal is 2 active seconds away. An empty isActive counts as
            // active.
            _slider->SetValue(base::MoveTowards(_slider->Value(), goal, Time::DeltaTime() / totalDuration));
        }
    } while (_slider->Value() != goal);

    // Cleared before the callback, which may start the next run: its StopRoutine would otherwise
    // reach this coroutine while it still executes, and clearing afterwards would drop the new
    // run's handle.
    _routine = {};
    onComplete();
}

}  // namespace game
