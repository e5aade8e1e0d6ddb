#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <source_location>
#include <utility>

#include "engine/async/wait.h"
#include "engine/scene/object.h"

namespace engine {

class RoutineRun;

/// A routine's frame reduced to one call: it is made at once and then once a frame where a routine that awaits
/// NextFrame would be resumed, for as long as it returns true. See Component::StartStep.
using RoutineStep = bool (*)(void* context);

/// A coroutine that belongs to a component: `StartRoutine(Blink())` runs it at once, up to its first wait, and it is
/// stopped when the component's node is deactivated. It awaits what a task can, and other routines.
///
/// A routine that is stopped from inside itself goes on to its next wait and no further.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        static constexpr bool kIsPolled = true;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend(std::source_location where = std::source_location::current()) {
            place = where;
            return {};
        }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        void Suspend(Wait& wait, std::coroutine_handle<>) { waitingFor = &wait; }

        Wait* waitingFor = nullptr;
        Frame caller;
        Frame callee;
        std::function<void()> finishingStep;
        std::exception_ptr error;
        std::source_location place;
    };

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !_frame || _frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend RoutineRun;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a routine's finishing step: `co_await Finally([this] { Release(); });`. It runs when the routine ends or its
/// host is deactivated, but not when the routine is stopped by request.
class [[nodiscard]] Finally {
public:
    explicit Finally(std::function<void()> step) : _step(std::move(step)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame routine) {
        routine.promise().finishingStep = std::move(_step);
        return false;
    }
    void await_resume() const {}

private:
    std::function<void()> _step;
};

/// A started routine. It is always safe to use; a default one, or one that has ended, is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : _run(run) {}

    bool IsRunning() const;
    void Stop() const;
    /// Waits until it is no longer running.
    Wait operator co_await() const;

private:
    Ref<RoutineRun> _run;
};

}  // namespace engine
