#pragma once

#include <coroutine>
#include <functional>
#include <limits>

#include "engine/async/cancellation.h"
#include "engine/async/time.h"

namespace engine {

/// What a task or routine is waiting for. Made by the functions below, and awaited: `co_await Delay(0.5f);`.
class [[nodiscard]] Wait {
public:
    /// Until the phase of `firstFrame` or a later one in which the clock has reached `deadline` and the condition
    /// holds.
    struct Terms {
        Phase phase = Phase::Update;
        int64_t firstFrame = 0;
        Clock clock = Clock::Scaled;
        double deadline = 0.0;
        std::function<bool()> condition;
        CancellationToken token;
        /// Kept above zero: counted down by the frame's delta time in the phase of each frame instead. See CountDown.
        double* countDown = nullptr;
    };

    /// The part of the terms that says when the wait cannot be over yet, kept by the scheduler beside the wait so that
    /// it can pass over one that is not due without reading it. A wait that can be cancelled is due in every frame.
    struct NotBefore {
        int64_t firstFrame = 0;
        Clock clock = Clock::Scaled;
        /// Nothing but the frame and the clock decides it, so that a wait that is due is over without reading it.
        bool isOnlyTimed = false;
        double deadline = -std::numeric_limits<double>::infinity();
        double* countDown = nullptr;

        bool IsEarly() const { return Time::FrameCount() < firstFrame || Time::Now(clock) + kTolerance < deadline; }
        /// Takes a frame's step off a countdown that is still running, for a wait that is due; true if it did, and then
        /// the wait goes on from the next frame.
        bool CountsDown() {
            if (!countDown || !(*countDown > 0)) return false;
            *countDown -= Time::DeltaTime();
            firstFrame = Time::FrameCount() + 1;
            return true;
        }
    };

    explicit Wait(Terms terms) : _terms(std::move(terms)) {}

    /// Makes the wait give false when it is cancelled, instead of throwing Cancelled.
    Wait NoThrow() && {
        _throwsWhenCancelled = false;
        return std::move(*this);
    }

    Phase WaitPhase() const { return _terms.phase; }
    /// Asked once a frame, in the wait's phase. An error of the condition ends the wait and is thrown to the waiter.
    bool IsOver();
    NotBefore Timetable() const {
        if (_terms.token.CanBeCancelled()) return {};
        const bool isOnlyTimed = !_terms.condition && !_terms.countDown;
        return {_terms.firstFrame, _terms.clock, isOnlyTimed, _terms.deadline, _terms.countDown};
    }

    bool await_ready();
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Suspend(*this, waiter);
    }
    bool await_resume() const;

private:
    /// Sixty steps of 1/60 add up to a hair under one second.
    static constexpr double kTolerance = 1e-6;

    Terms _terms;
    std::exception_ptr _error;
    bool _throwsWhenCancelled = true;
};

Wait NextFrame(CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
/// Until the frame next reaches the phase, which may be in this frame.
Wait Yield(Phase phase, CancellationToken token = {});
Wait EndOfFrame(CancellationToken token = {});

/// From the next frame on, in each frame's update phase: over once `seconds` is no longer above zero, else counted down
/// by the frame's delta time. It is `while (seconds > 0) { seconds -= Time::DeltaTime(); co_await NextFrame(); }` after
/// a first step, but the scheduler takes the steps without waking the waiter, and each step puts the wait at the end of
/// its list, as the loop's next wait would be. `seconds` may be changed meanwhile, and must outlive the wait.
Wait CountDown(double& seconds);

/// A delay lasts at least until the next frame.
Wait Delay(double seconds, CancellationToken token = {});
Wait Delay(double seconds, Clock clock, CancellationToken token = {}, Phase phase = Phase::Update);
Wait DelayUnscaled(double seconds, CancellationToken token = {});
Wait DelayReal(double seconds, CancellationToken token = {});

/// Tests at once, without waiting if the answer is yes, and then once a frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

}  // namespace engine
