/*
 * Drives the engine against the real clock and shows its pictures. Each turn pumps the window's
 * events, steps the engine by the time since the last step, presents what was painted, and sleeps
 * until the next frame is due. Painting happens inside the step, through a listener on the Draw
 * phase that leaves a pointer for the turn to present. `_simulatedUntil` is the clock time that
 * the game has reached, and both the step's length and the sleep are worked out from it.
 */
#include "app/frame_loop.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/engine.h"
#include "engine/frame_costs.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/window_events.h"

namespace app {
namespace {

using engine::Engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// About 16.67 ms at sixty frames a second, which makes the tolerance below about 4.17 ms.
constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(Engine::kFrameSeconds));
/// A frame this close to the nominal length counts as exactly that long, so that the scheduler's jitter does not show
/// as uneven motion. The difference is carried over, and no time is lost.
constexpr auto kJitter = kFrame / 4;

class FrameLoop {
public:
    FrameLoop(Engine& engine, double slowFrameMilliseconds)
        : _engine(engine), _slowFrameMilliseconds(slowFrameMilliseconds) {
        Engine::On(engine::Phase::Draw).AddListener(this, &FrameLoop::Paint);
    }
    // The engine outlives this loop and steps on while quitting, so the listener must go before it
    // points to a dead object.
    ~FrameLoop() { Engine::On(engine::Phase::Draw).RemoveListeners(this); }

    void Run() {
        while (!_engine.IsQuitRequested()) {
            const Clock::time_point start = Clock::now();
            // Emptied each turn, so that a report names only this frame's costs.
            if (engine::FrameCosts* costs = Costs()) costs->Clear();
            _events.Pump();
            _engine.Step(TakeElapsedSeconds());
            if (_events.IsMinimised()) {
                _events.SleepWhileMinimised();
            } else {
                // Null until the first Draw phase has run.
                if (_picture) {
                    // The inner block ends the measurement before `TellIfSlow` reads the costs.
                    const engine::CostScope cost("present");
                    _display.Present(*_picture);
                }
                // Told before the sleep, so that waiting for the next frame doesn't count as
                // slowness.
                TellIfSlow(start);
                // The deadline comes from the simulated time and not from now, so small delays
                // don't add up. If it has already passed, the sleep returns at once.
                std::this_thread::sleep_until(_simulatedUntil + kFrame);
            }
        }
    }

private:
    void Paint() {
        const engine::CostScope cost("paint");
        // Keeps only the address, so the list must stay intact until it is presented later in the
        // turn.
        _picture = &engine::PaintFrame();
    }

    /// Measures only when the slow frames are to be told, and after a restart as well.
    engine::FrameCosts* Costs() const {
        if (_slowFrameMilliseconds <= 0) return nullptr;
        return &Engine::Service<engine::FrameCosts>();
    }

    void TellIfSlow(Clock::time_point start) {
        // Finds nothing when costs aren't being measured, and then there is nothing to tell.
        const engine::FrameCosts* costs = engine::FrameCosts::Find();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!costs || milliseconds < _slowFrameMilliseconds) return;
        std::string causes;
        for (const engine::FrameCosts::Cost& cost : costs->Costliest(kCausesTold)) {
            // Stopping here relies on the costliest coming first: of 3.1, 0.7 and 0.3 ms, the
            // first two are told.
            if (cost.milliseconds < 0.5) break;
            causes += fmt::format(", {:.1f} {}", cost.milliseconds, cost.what);
            if (cost.count > 1) causes += fmt::format(" x{}", cost.count);
        }
        fmt::print(stderr, "slow frame {}: {:.1f} ms{}\n", engine::Time::FrameCount(), milliseconds, causes);
    }

    static constexpr std::size_t kCausesTold = 10;

    double TakeElapsedSeconds() {
        const Clock::duration elapsed = Clock::now() - _simulatedUntil;
        // After 18 ms the difference from 16.67 is 1.33, within the tolerance, so the game moves
        // by one exact frame. After 25 ms the difference is 8.33, and the game moves by the full
        // 25.
        const Clock::duration step = std::chrono::abs(elapsed - kFrame) < kJitter ? kFrame : elapsed;
        // Advances by the step and not to the present. The 1.33 ms left over from an 18 ms frame
        // thus appears in the next elapsed time.
        _simulatedUntil += step;
        return Seconds(step).count();
    }

    Engine& _engine;
    double _slowFrameMilliseconds;
    engine::Display& _display = Engine::Service<engine::Display>();
    // Built from `_display`, so it must stay declared after it.
    engine::WindowEvents _events{_display};
    const engine::DrawList* _picture = nullptr;
    Clock::time_point _simulatedUntil = Clock::now();
};

}  // namespace

void RunFrameLoop(Engine& engine, double slowFrameMilliseconds) {
    // The temporary lives until `Run` returns or throws, and its destructor then removes the
    // listener either way.
    FrameLoop(engine, slowFrameMilliseconds).Run();
}

}  // namespace app
