#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Runs the game in its window, sixty frames a second, until it is asked to quit. While the window is minimised the
/// game is paused and the process sleeps. With a positive `slowFrameMilliseconds`, each frame that takes longer is told
/// on stderr, with what it spent its time on.
void RunFrameLoop(engine::Engine& engine, double slowFrameMilliseconds = 0);

}  // namespace app
