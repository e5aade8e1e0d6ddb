#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Runs the game in its window, sixty frames a second, until it is asked to quit. While the window is minimised the
/// game is paused and the process sleeps.
void RunFrameLoop(engine::Engine& engine);

}  // namespace app
