// The gauge of the hero's charge mode. It fills or drains over a time that counts only while the hero is shooting.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Slider;
}

namespace game {

class Hero_Charge_Mode_Slider final : public engine::Component {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    void Bind(engine::Binder& binder) override;

    void SetFull();
    void StartFill(float duration, Condition isActive, Action onComplete);
    void StartDrain(float duration, Condition isActive, Action onComplete);
    /// These go on from where the gauge stands; the duration is that of the whole way.
    void UpdateFillSpeed(float totalDuration, Condition isActive, Action onComplete);
    void UpdateDrainSpeed(float totalDuration, Condition isActive, Action onComplete);
    void StopRoutine() { _routine.Stop(); }

private:
    engine::Routine MoveTo(float goal, float totalDuration, Condition isActive, Action onComplete);

    Ref<engine::Slider> _slider;
    engine::RoutineHandle _routine;
};

}  // namespace game
