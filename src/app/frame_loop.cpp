#include "app/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/window_events.h"

namespace app {
namespace {

using engine::Engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(Seconds(Engine::kFrameSeconds));
/// A frame this close to the nominal length counts as exactly that long, so that the scheduler's jitter does not show
/// as uneven motion. The difference is carried over, and no time is lost.
constexpr auto kJitter = kFrame / 4;

class FrameLoop {
public:
    explicit FrameLoop(Engine& engine) : _engine(engine) {
        Engine::On(engine::Phase::Draw).AddListener(this, &FrameLoop::Paint);
    }
    ~FrameLoop() { Engine::On(engine::Phase::Draw).RemoveListeners(this); }

    void Run() {
        while (!_engine.IsQuitRequested()) {
            _events.Pump();
            _engine.Step(TakeElapsedSeconds());
            if (_events.IsMinimised()) {
                _events.SleepWhileMinimised();
            } else {
                if (_picture) _display.Present(*_picture);
                std::this_thread::sleep_until(_simulatedUntil + kFrame);
            }
        }
    }

private:
    void Paint() { _picture = &engine::PaintFrame(); }

    double TakeElapsedSeconds() {
        const Clock::duration elapsed = Clock::now() - _simulatedUntil;
        const Clock::duration step = std::chrono::abs(elapsed - kFrame) < kJitter ? kFrame : elapsed;
        _simulatedUntil += step;
        return Seconds(step).count();
    }

    Engine& _engine;
    engine::Display& _display = Engine::Service<engine::Display>();
    engine::WindowEvents _events{_display};
    const engine::DrawList* _picture = nullptr;
    Clock::time_point _simulatedUntil = Clock::now();
};

}  // namespace

void RunFrameLoop(Engine& engine) {
    FrameLoop(engine).Run();
}

}  // namespace app
