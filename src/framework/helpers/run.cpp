/*
 * Turns each scheduling call into a routine on the CoroutineHelper. The routine and the returned
 * handle share one state: the handle sets the abort flag, and the routine reads it before acting
 * and sets the done flag at its end. Waiting for a run polls that done flag once a frame.
 */
#include "framework/helpers/run.h"

#include <limits>

#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"

namespace framework {
namespace {

using engine::Routine;

engine::RoutineHandle StartOnHost(Routine routine) {
    // Without a host the routine never starts, so its run never reports being done.
    if (const auto host = CoroutineHelper::Instance()) return host->StartRoutine(std::move(routine));
    kiv::LogError("[Run] Nothing can be scheduled: no scene holds a CoroutineHelper.");
    return {};
}

// Holds its own copy of the handle, so the state lives on when the caller drops theirs.
Routine WaitUntilDone(Run watched) {
    while (!watched.IsDone()) co_await engine::NextFrame();
}

Routine SecondsOrFrames(float delay, int fewestFrames) {
    if (delay > 0) {
        co_await engine::Delay(delay);
    } else if (const int frames = std::max(base::RoundToInt(-delay), fewestFrames); frames > 0) {
        co_await engine::DelayFrames(frames);
    }
}

}  // namespace

// The routine and the handle each own the state, so either may go first.
template <class... Parameters, class... Arguments>
Run Run::Start(Routine (*body)(SharedState, Parameters...), Arguments&&... arguments) {
    Run run;
    run._state = std::make_shared<State>();
    StartOnHost(body(run._state, std::forward<Arguments>(arguments)...));
    return run;
}

template <class Awaitable>
Routine Run::Once(SharedState state, Awaitable due, Action action) {
    co_await due;
    // The flag is read after the wait, so an abort at any time before the action is due still
    // stops it.
    if (!state->abort && action) action();
    state->isDone = true;
}

Routine Run::Repeat(SharedState state, float initialDelay, float interval, int count, Action action) {
    co_await SecondsOrFrames(initialDelay, 0);
    // An abort is noticed only after the current wait. An empty action ends the run without a
    // single round.
    for (int left = count == 0 ? std::numeric_limits<int>::max() : count; left > 0 && !state->abort && action; --left) {
        action();
        // At least one frame passes here; otherwise an interval of 0 would spin through every
        // round within one frame.
        co_await SecondsOrFrames(interval, 1);
    }
    state->isDone = true;
}

Routine Run::Rise(SharedState state, float duration, std::function<void(float)> action) {
    for (float t = 0; t < 1;) {
        // With a duration of 0.5 s and frames of 0.1 s, t climbs by 0.2. Clamping makes the last
        // value exactly 1, which also ends the loop, and a duration of 0 or less gets there in one
        // step.
        t = duration > 0 ? base::Clamp01(t + engine::Time::DeltaTime() / duration) : 1;
        if (!state->abort && action) action(t);
        co_await engine::NextFrame();
    }
    state->isDone = true;
}

Run Run::After(float aDelay, Action action) {
    return Start(Once<engine::Wait>, engine::Delay(aDelay), std::move(action));
}

Run Run::AfterRealtime(float aDelay, Action action, std::string calleeName) {
    Run run = Start(Once<engine::Wait>, engine::DelayReal(aDelay), std::move(action));
    run._state->calleeName = std::move(calleeName);
    return run;
}

Run Run::AfterCoroutine(Routine routine, Action action) {
    return Start(Once<Routine>, std::move(routine), std::move(action));
}

Run Run::Coroutine(Routine routine) {
    // Once skips the empty action, so only the waiting and the done flag remain.
    return AfterCoroutine(std::move(routine), {});
}

Run Run::NextFrame(Action action) {
    return Start(Once<engine::Wait>, engine::EndOfFrame(), std::move(action));
}

Run Run::NextUpdate(Action action) {
    return Start(Once<engine::Wait>, engine::NextFrame(), std::move(action));
}

Run Run::NextFixedUpdate(Action action) {
    return Start(Once<engine::Wait>, engine::Yield(engine::Phase::Physics), std::move(action));
}

Run Run::Wait(std::function<bool()> predict, Action action) {
    return Start(Once<engine::Wait>, engine::WaitUntil(std::move(predict)), std::move(action));
}

Run Run::EachFrame(Action action) {
    return Every(0, 0, std::move(action));
}

Run Run::Every(float aInitialDelay, float aDelay, int count, Action action) {
    return Start(Repeat, aInitialDelay, aDelay, count, std::move(action));
}

Run Run::Every(float aInitialDelay, float aDelay, Action action) {
    return Every(aInitialDelay, aDelay, 0, std::move(action));
}

Run Run::Lerp(float duration, std::function<void(float)> action) {
    return Start(Rise, duration, std::move(action));
}

void Run::ClearRun(Run& run) {
    // The caller's handle is emptied first, and the abort goes to the handle taken out of it.
    std::exchange(run, {}).Abort();
}

void Run::Abort() const {
    if (_state) _state->abort = true;
}

engine::RoutineHandle Run::WaitFor() const {
    return StartOnHost(WaitUntilDone(*this));
}

Run Run::ExecuteWhenDone(Action action) const {
    // An aborted run also becomes done, so this action follows it just the same.
    return AfterCoroutine(WaitUntilDone(*this), std::move(action));
}

QS_COMPONENT(CoroutineHelper);

void CoroutineHelper::Awake() {
    // The helper that awoke last is the host for new runs.
    instance = this;
}

void CoroutineHelper::Update() {
    std::erase_if(runs, [](const Run& run) { return run.IsDone(); });
}

Run CoroutineHelper::Add(Run run) {
    // An empty handle never reports being done, so Update would never remove it from the count.
    if (run) runs.push_back(run);
    return run;
}

}  // namespace framework
