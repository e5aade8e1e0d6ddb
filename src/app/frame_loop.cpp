#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/window_events.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(engine::Engine::kFrameSeconds));
/// A frame this close to the nominal length counts as exactly that long, so that the scheduler's jitter does not show
/// as uneven motion. The difference is carried over, and no time is lost.
constexpr auto kJitter = kFrame / 4;

}  // namespace

void RunFrameLoop(engine::Engine& engine) {
    engine::Display& display = engine::Engine::Service<engine::Display>();
    engine::WindowEvents events(display);
    Clock::time_point simulated = Clock::now();
    while (!engine.IsQuitRequested()) {
        events.Pump();
        const Clock::duration elapsed = Clock::now() - simulated;
        const Clock::duration step = std::chrono::abs(elapsed - kFrame) < kJitter ? kFrame : elapsed;
        simulated += step;
        engine.Step(Seconds(step).count());

        if (events.IsMinimised()) {
            events.SleepWhileMinimised();
        } else {
            display.Present(engine::PaintFrame());
            std::this_thread::sleep_until(simulated + kFrame);
        }
    }
}

}  // namespace app
