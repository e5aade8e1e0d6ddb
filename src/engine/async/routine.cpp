/*
 * Drives a component's routines, each run holding a chain of coroutine frames linked by caller and
 * callee. Resume works on the innermost frame until it waits, then files that wait with the
 * scheduler, which resumes the run later. When the outermost frame ends, or on request, Stop takes
 * the run off its host's list and destroys it.
 */
#include "engine/async/routine.h"

#include "engine/async/errors.h"
#include "engine/async/scheduler.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

// Only links the two frames. RoutineRun::Resume finds the callee once the caller has suspended,
// and starts it from its own loop.
void Routine::await_suspend(Frame caller) const {
    _frame.promise().caller = caller;
    caller.promise().callee = _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    return _run && !_run->IsStopped();
}

void RoutineHandle::Stop() const {
    if (_run) _run->Stop(false);
}

Wait RoutineHandle::operator co_await() const {
    return WaitWhile([handle = *this] { return handle.IsRunning(); });
}

RoutineRun::RoutineRun(Component& host, Routine routine)
    : _hostPin(host), _host(host), _root(std::move(routine)), _innermost(_root._frame) {
    _host._routines.push_back(this);
    _host._hasRoutines = true;
}

RoutineRun::RoutineRun(Component& host, RoutineStep step, void* context)
    : _hostPin(host), _step(step), _stepContext(context), _host(host) {
    _host._routines.push_back(this);
    _host._hasRoutines = true;
}

void RoutineRun::Resume() {
    if (_step) return TakeStep();
    while (_innermost && !_isStopped) {
        const Routine::Frame frame = _innermost;
        Routine::promise_type& promise = frame.promise();
        // A callee that has ended is still linked here, and would be taken for a new one at the
        // caller's next wait.
        promise.callee = {};
        frame.resume();

        if (frame.done()) {
            // A caller gets the error from await_resume, so it is logged only if no caller will be
            // resumed.
            if (promise.error && (_isStopped || !promise.caller)) LogError(promise.error, DescribePlace(promise.place));
            if (!_isStopped) Finish(frame);
            _innermost = promise.caller;
        } else if (promise.callee) {
            _innermost = promise.callee;
        } else if (!_isStopped) {
            Engine::Service<Scheduler>().Add(*promise.waitingFor, this);
            return;
        }
    }
    Stop(false);
}

void RoutineRun::TakeStep() {
    bool goesOn = false;
    try {
        goesOn = _step(_stepContext);
    } catch (...) {
        // goesOn stays false, so a step that throws is not called again.
        LogError(std::current_exception(), "a routine's step");
    }
    // Stopped from inside, it is gone already.
    if (_isStopped) return;
    if (goesOn) return Engine::Service<Scheduler>().AddNextFrame(this);
    Stop(false);
}

void RoutineRun::Stop(bool runsFinishingSteps) {
    // A finishing step may call Stop again, which ends here.
    if (std::exchange(_isStopped, true)) return;
    std::erase(_host._routines, this);
    _host._hasRoutines = !_host._routines.empty();
    if (runsFinishingSteps) {
        for (Routine::Frame frame = _innermost; frame; frame = frame.promise().caller) Finish(frame);
    }
    DestroyImmediate(this);
}

void RoutineRun::Finish(Routine::Frame frame) {
    // Taken out before the call, so that a step which stops the run is not run twice.
    if (const auto step = std::exchange(frame.promise().finishingStep, nullptr)) Guarded(step, frame.promise().place);
}

}  // namespace engine
