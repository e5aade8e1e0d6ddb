/*
 * Runs a countdown routine while a toggle is on and calls the stored action when it reaches zero.
 * OnToggleChanged starts the routine or hands over to SwitchOff, which also resets the switch
 * whenever the component is enabled.
 */
#include "game/battle_ui/results/countdown_toggle_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gamedata/localize.h"

namespace game {

QS_COMPONENT(CountdownToggleButton);

void CountdownToggleButton::Bind(engine::Binder& binder) {
    binder.Link("toggle", _toggle);
    binder.Link("txtCountdown", _txtCountdown);
    binder.Field("countdownSeconds", _countdownSeconds);
    binder.Field("countdownLocalizeKey", _countdownLocalizeKey);
    binder.Field("loop", _loop);
    // At least one second is needed: with zero, a looping countdown would never reach its co_await
    // and would spin forever.
    _countdownSeconds = std::max(_countdownSeconds, 1);
}

void CountdownToggleButton::Awake() {
    _toggle->onValueChanged.AddListener(this, &CountdownToggleButton::OnToggleChanged);
}

void CountdownToggleButton::OnToggleChanged(bool isOn) {
    // Without a _canStart callback, starting is allowed.
    if (!isOn || (_canStart && !_canStart())) return SwitchOff(/*isUsable=*/true);
    _routine = StartRoutine(CountdownRoutine());
}

void CountdownToggleButton::SwitchOff(bool isUsable) {
    _routine.Stop();
    _txtCountdown->SetActive(false);
    // Set without notifying, or this would call OnToggleChanged and come back here.
    _toggle->SetOnWithoutNotify(false);
    _toggle->SetInteractable(isUsable);
}

engine::Routine CountdownToggleButton::CountdownRoutine() {
    do {
        _txtCountdown->SetActive(true);
        // A value of 3 shows 3, 2 and 1, a second each, and then acts.
        for (int seconds = _countdownSeconds; seconds > 0; --seconds) {
            _txtCountdown->SetText(Localize(_countdownLocalizeKey, seconds));
            co_await engine::DelayReal(1);
        }
        _txtCountdown->SetActive(false);
        if (_onComplete) _onComplete();
    } while (_loop && _toggle->IsOn());
}

}  // namespace game
