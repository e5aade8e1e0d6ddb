/*
 * Decides when a wait is over, and makes each kind of wait by filling in its terms. await_ready
 * settles whether to suspend at all, IsOver answers for waits that need more than the clock, and
 * await_resume turns the end into a return value or an exception.
 */
#include "engine/async/wait.h"

namespace engine {

bool Wait::IsOver() {
    // Comes first, so that cancelling ends a wait whose deadline is still far off.
    if (_terms.token.IsCancelled()) return true;
    if (Time::FrameCount() < _terms.firstFrame) return false;
    if (_terms.countDown && *_terms.countDown > 0) return false;
    if (Time::Now(_terms.clock) + kTolerance < _terms.deadline) return false;
    try {
        return !_terms.condition || _terms.condition();
    } catch (...) {
        // The wait counts as over so that the waiter is resumed, and await_resume throws the error
        // there.
        _error = std::current_exception();
        return true;
    }
}

bool Wait::await_ready() {
    // Without a cancelled token or a condition the waiter suspends even if its time is up, so a
    // delay of 0 still gives way until the next frame.
    return _terms.token.IsCancelled() || (_terms.condition && IsOver());
}

bool Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
    if (_throwsWhenCancelled) _terms.token.ThrowIfCancelled();
    return !_terms.token.IsCancelled();
}

Wait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token) {
    // Asked for in frame 100, a delay of 3 frames is due in frame 103.
    return Wait({.firstFrame = Time::FrameCount() + frames, .token = std::move(token)});
}

Wait CountDown(double& seconds) {
    return Wait({.firstFrame = Time::FrameCount() + 1, .countDown = &seconds});
}

Wait Yield(Phase phase, CancellationToken token) {
    return Wait({.phase = phase, .token = std::move(token)});
}

Wait EndOfFrame(CancellationToken token) {
    return Yield(Phase::EndOfFrame, std::move(token));
}

Wait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, Clock::Scaled, std::move(token));
}

Wait Delay(double seconds, Clock clock, CancellationToken token, Phase phase) {
    // At 5.0 on the clock, 0.5 seconds give a deadline of 5.5. firstFrame holds even a zero or
    // negative delay back to the next frame.
    return Wait({.phase = phase,
                 .firstFrame = Time::FrameCount() + 1,
                 .clock = clock,
                 .deadline = Time::Now(clock) + seconds,
                 .token = std::move(token)});
}

Wait DelayUnscaled(double seconds, CancellationToken token) {
    return Delay(seconds, Clock::Unscaled, std::move(token));
}

Wait DelayReal(double seconds, CancellationToken token) {
    return Delay(seconds, Clock::Real, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Wait({.condition = std::move(condition), .token = std::move(token)});
}

Wait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

}  // namespace engine
