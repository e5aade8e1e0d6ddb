#pragma once

#include <array>
#include <coroutine>
#include <vector>

#include "engine/async/routine.h"
#include "engine/async/wait.h"

namespace engine {

class Component;

/// One started routine, with the routines that it is waiting on. Being an Object, its frames stay until the end of the
/// frame in which it stops, so it can be stopped from inside itself. Internal to the engine.
class RoutineRun final : public Object {
public:
    RoutineRun(Component& host, Routine routine);
    RoutineRun(Component& host, RoutineStep step, void* context);

    /// Runs up to the next wait.
    void Resume();
    void Stop(bool runsFinishingSteps);
    bool IsStopped() const { return _isStopped; }
    /// What it waits for, while it waits in the scheduler.
    Wait& WaitingFor() const { return *_innermost.promise().waitingFor; }

private:
    static void Finish(Routine::Frame frame);
    void TakeStep();

    Pin _hostPin;
    Component& _host;
    Routine _root;
    Routine::Frame _innermost;
    bool _isStopped = false;
    /// For a run of steps, which has no frames.
    RoutineStep _step = nullptr;
    void* _stepContext = nullptr;
};

/// Holds the tasks and routines that wait for a phase of the frame. Internal to the engine.
class Scheduler {
public:
    void Add(Wait& wait, std::coroutine_handle<> task) {
        _tasks[IndexOf(wait.WaitPhase())].push_back({&wait, task, wait.Timetable()});
    }
    /// The run's innermost routine waits for `wait`.
    void Add(Wait& wait, Ref<RoutineRun> run) {
        _routines[IndexOf(wait.WaitPhase())].push_back({run, wait.Timetable()});
    }

    /// The run waits for the next frame, as if its innermost routine awaited NextFrame: the timetable is that wait's,
    /// without making the wait.
    void AddNextFrame(Ref<RoutineRun> run) {
        _routines[IndexOf(Phase::Update)].push_back(
            {run,
             {.firstFrame = Time::FrameCount() + 1, .clock = Clock::Scaled, .isOnlyTimed = true, .deadline = 0.0}});
    }

    /// Resumes those whose wait is over: tasks first, each in the order in which they began to wait.
    void Run(Phase phase);
    void Clear();

private:
    struct TaskWaiter {
        Wait* wait;
        std::coroutine_handle<> coroutine;
        /// Thousands of waits lie in their coroutines' frames all over memory, and most are delays that are not over.
        Wait::NotBefore notBefore;
    };
    /// A routine's wait is found through its run, which it is resumed through anyway: the lists of routines, which
    /// are long, are a line shorter for every eight of them.
    struct RoutineWaiter {
        Ref<RoutineRun> coroutine;
        Wait::NotBefore notBefore;
    };
    using TaskList = std::vector<TaskWaiter>;
    using RoutineList = std::vector<RoutineWaiter>;

    static constexpr size_t kPhases = static_cast<size_t>(Phase::EndOfFrame) + 1;
    static size_t IndexOf(Phase phase) { return static_cast<size_t>(phase); }

    std::array<TaskList, kPhases> _tasks;
    std::array<RoutineList, kPhases> _routines;
};

}  // namespace engine
