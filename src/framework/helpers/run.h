// Schedules short actions in time: `_hide = Run::After(2.f, [toast] { ... });`.
//
// A Run is a handle, which may be dropped or copied freely. Every run is a routine on the one CoroutineHelper and ends
// with it. An action may well outlive whoever scheduled it, so it captures a Ref and not `this`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace framework {

class Run {
public:
    using Action = std::function<void()>;

    /// No run.
    Run() = default;

    /// In scaled time, and never inside the call.
    static Run After(float aDelay, Action action);
    static Run AfterRealtime(float aDelay, Action action, std::string calleeName = {});
    static Run AfterCoroutine(engine::Routine routine, Action action);
    static Run Coroutine(engine::Routine routine);
    /// At the end of this frame.
    static Run NextFrame(Action action);
    static Run NextUpdate(Action action);
    static Run NextFixedUpdate(Action action);
    static Run Wait(std::function<bool()> predict, Action action);

    /// At once, and then in every frame until it is aborted.
    static Run EachFrame(Action action);
    /// A delay above zero is scaled seconds; any other is that many frames, negated. A count of 0 has no end.
    static Run Every(float aInitialDelay, float aDelay, int count, Action action);
    static Run Every(float aInitialDelay, float aDelay, Action action);
    /// Gives the action a value that rises to exactly 1, once a frame.
    static Run Lerp(float duration, std::function<void(float)> action);

    /// Aborts the run, if there is one, and empties the handle.
    static void ClearRun(Run& run);

    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->isDone; }
    /// Keeps the action from running. The run still takes its time to be done.
    void Abort() const;
    /// Something to await that ends when this run is done.
    engine::RoutineHandle WaitFor() const;
    Run ExecuteWhenDone(Action action) const;

private:
    struct State {
        std::string calleeName;
        bool isDone = false;
        bool abort = false;
    };
    using SharedState = std::shared_ptr<State>;

    template <class... Parameters, class... Arguments>
    static Run Start(engine::Routine (*body)(SharedState, Parameters...), Arguments&&... arguments);
    template <class Awaitable>
    static engine::Routine Once(SharedState state, Awaitable due, Action action);
    static engine::Routine Repeat(SharedState state, float initialDelay, float interval, int count, Action action);
    static engine::Routine Rise(SharedState state, float duration, std::function<void(float)> action);

    SharedState _state;
};

/// The host of every run. The first scene places one under the persistent root, so that a restart ends them all.
class CoroutineHelper final : public engine::Component {
public:
    static engine::Ref<CoroutineHelper> Instance() { return instance; }

    /// Keeps the run in the count until it is done.
    Run Add(Run run);
    int RunCount() const { return static_cast<int>(runs.size()); }

    void Awake() override;
    void Update() override;

private:
    static inline engine::Ref<CoroutineHelper> instance;

    std::vector<Run> runs;
};

}  // namespace framework
