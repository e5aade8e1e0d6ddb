#pragma once

#include <cstdint>

namespace engine {

/// Scaled time follows the time scale. Unscaled time does not, but like it skips most of a very long frame. Real time
/// misses nothing.
enum class Clock { Scaled, Unscaled, Real };

/// The steps of a frame, in order. Destruction follows the last.
enum class Phase { Input, Physics, Update, Animation, LateUpdate, AfterLateUpdate, Draw, EndOfFrame };

/// The engine's clocks, in seconds. They move only between frames, by what the frame loop hands in.
class Time {
public:
    static float DeltaTime() { return s_state.delta[0]; }
    static float UnscaledDeltaTime() { return s_state.delta[1]; }
    static float DeltaTime(Clock clock) { return s_state.delta[static_cast<int>(clock)]; }
    /// Seconds since the engine started.
    static double Now(Clock clock = Clock::Scaled) { return s_state.now[static_cast<int>(clock)]; }
    static int64_t FrameCount() { return s_state.frame; }

    static float TimeScale() { return s_state.scale; }
    /// Holds from the next frame on.
    static void SetTimeScale(float scale) { s_state.scale = scale > 0.f ? scale : 0.f; }

    /// The device's wall clock, in milliseconds since 1970 UTC.
    static int64_t UnixMilliseconds();

private:
    friend class Engine;

    struct State {
        float delta[3];
        double now[3];
        int64_t frame;
        float scale;
    };

    static void Reset();
    static void Advance(double realSeconds);

    static constinit State s_state;
};

/// Measures time on one clock, and can be paused.
class Stopwatch {
public:
    explicit Stopwatch(Clock clock = Clock::Real) : _clock(clock) {}

    /// Starts, or goes on after Stop.
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _isRunning; }
    double Seconds() const;

private:
    Clock _clock;
    double _banked = 0.0;
    double _startedAt = 0.0;
    bool _isRunning = false;
};

}  // namespace engine
