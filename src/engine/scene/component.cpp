/*
 * Moves a component through waking, enabling, disabling and destruction, and starts its routines.
 * The IfDue steps compare what the flags ask for with what has already been done, so calling one
 * with nothing to do is harmless. Each sets its flag before the callback, so a callback that comes
 * back in here does not run the same step twice.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/async/errors.h"
#include "engine/async/scheduler.h"
#include "engine/engine.h"
#include "engine/scene/updates.h"

namespace engine {

// Before the component has woken this only stores the flag, because EnableIfDue waits for
// `_hasWoken`.
void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    DisableIfDue();
    EnableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Being switched off does not matter here: only a doomed component or an inactive node
    // refuses, with an empty handle.
    if (_isDoomed || !_isNodeActive) return {};
    const Ref<RoutineRun> run = Create<RoutineRun>(*this, std::move(routine));
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle Component::StartStep(RoutineStep step, void* context) {
    if (_isDoomed || !_isNodeActive) return {};
    const Ref<RoutineRun> run = Create<RoutineRun>(*this, step, context);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) _routines.back()->Stop(false);
}

// The three steps below bring the component in line with how things stand now, whatever has happened since they were
// asked for. That is what lets callbacks activate and deactivate freely.

void Component::WakeIfDue() {
    if (_hasWoken || _isDoomed || !_isNodeActive) return;
    _hasWoken = true;
    if (const auto awake = _kind->awake) Notify(awake, "Awake");
}

void Component::EnableIfDue() {
    if (_isRunning || !_hasWoken || !ShouldRun()) return;
    _isRunning = true;
    if (_kind->groupsPainting) _node->MarkPaintStale();
    // Registered before OnEnable, so that an OnEnable which switches the component off finds it
    // there to remove.
    Engine::Service<Updates>().Add(*this);
    if (const auto onEnable = _kind->onEnable) Notify(onEnable, "OnEnable");
}

void Component::DisableIfDue() {
    // Routines go first, so that a StopAllRoutines in OnDisable cannot rob them of their finishing steps.
    while (_hasRoutines && (_isDoomed || !_isNodeActive)) _routines.front()->Stop(true);
    // SetEnabled(false) on an active node comes straight here, so its routines run on.
    if (!_isRunning || ShouldRun()) return;
    _isRunning = false;
    if (_kind->groupsPainting) _node->MarkPaintStale();
    Engine::Service<Updates>().Remove(*this);
    if (const auto onDisable = _kind->onDisable) Notify(onDisable, "OnDisable");
}

void Component::RestLateUpdate() {
    if (!_isRunning || !_kind->hasLateUpdate || _isLateResting) return;
    _isLateResting = true;
    Engine::Service<Updates>().Rest(*this);
}

void Component::StirLateUpdate() {
    _isLateResting = false;
    if (_isRunning) Engine::Service<Updates>().Wake(*this);
}

void Component::Doom() {
    if (std::exchange(_isDoomed, true)) return;
    // With `_isDoomed` set ShouldRun is false, so this stops the routines and gives OnDisable
    // before OnDestroy.
    DisableIfDue();
    if (_hasWoken) Notify(&Component::OnDestroy, "OnDestroy");
}

void Component::TearDown() {
    Doom();
    _node->Detach(*this);
}

void Component::Notify(void (Component::*callback)(), std::string_view name) {
    try {
        (this->*callback)();
    } catch (...) {
        // Swallowed after logging, so a throwing OnDisable still lets Doom go on to OnDestroy.
        LogCallbackError(name);
    }
}

void Component::Notify(void (*callback)(Component&), std::string_view name) {
    try {
        callback(*this);
    } catch (...) {
        LogCallbackError(name);
    }
}

void Component::LogCallbackError(std::string_view callbackName) const {
    LogError(std::current_exception(), fmt::format("{}::{} of {}", TypeName(), callbackName, _node->Path()));
}

}  // namespace engine
