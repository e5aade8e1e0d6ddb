// A switch that counts down while it is on, and then acts. It is off whenever it appears.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class CountdownToggleButton final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override { SwitchOff(/*isUsable=*/true); }

    void SetAction(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
    /// Asked at every switching on. A refusal leaves the switch off.
    void SetCanStart(std::function<bool()> canStart) { _canStart = std::move(canStart); }
    /// Until it next appears.
    void DisableToggle() { SwitchOff(/*isUsable=*/false); }

private:
    void OnToggleChanged(bool isOn);
    void SwitchOff(bool isUsable);
    engine::Routine CountdownRoutine();

    Ref<engine::Toggle> _toggle;
    Ref<engine::Text> _txtCountdown;
    int _countdownSeconds = 3;
    std::string _countdownLocalizeKey;
    bool _loop = false;

    std::function<void()> _onComplete;
    std::function<bool()> _canStart;
    engine::RoutineHandle _routine;
};

}  // namespace game
