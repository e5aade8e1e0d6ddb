/*
 * Moves three clocks once a frame from one measured step, and builds a pausable stopwatch on their
 * readings.
 */
#include "engine/async/time.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

constinit Time::State Time::s_state{.scale = 1.f};

int64_t Time::UnixMilliseconds() {
    return Engine::Current().UnixMilliseconds();
}

void Time::Reset() {
    s_state = {.scale = 1.f};
}

void Time::Advance(double realSeconds) {
    // After a hitch the game slows down for a moment, rather than letting shots jump through their targets.
    constexpr double kLongestStep = 0.1;
    const double unscaled = std::min(realSeconds, kLongestStep);
    // In the order of Clock, whose values index the arrays. A hitch of 0.25 s at scale 0.5 gives
    // 0.05 scaled, 0.1 unscaled and 0.25 real.
    const double steps[] = {unscaled * s_state.scale, unscaled, realSeconds};
    for (int clock = 0; clock < 3; ++clock) {
        s_state.delta[clock] = static_cast<float>(steps[clock]);
        s_state.now[clock] += steps[clock];
    }
    ++s_state.frame;
}

void Stopwatch::Start() {
    if (!std::exchange(_isRunning, true)) _startedAt = Time::Now(_clock);
}

void Stopwatch::Stop() {
    // Read before the flag is cleared, since Seconds counts the open stretch only while running.
    _banked = Seconds();
    _isRunning = false;
}

void Stopwatch::Reset() {
    _banked = 0.0;
    _isRunning = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::Seconds() const {
    return _banked + (_isRunning ? Time::Now(_clock) - _startedAt : 0.0);
}

}  // namespace engine
