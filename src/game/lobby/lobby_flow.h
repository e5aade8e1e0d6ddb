// What the player is shown on arriving in the lobby, strictly one thing after another: the patrol's earnings, a new
// level, unlocked contents, tutorials, and then the offers. Each waits until no popup is open and no battle runs.
#pragma once

#include "engine/async/task.h"

namespace game {

struct LobbyFlow {
    /// Any number of calls during a run ask for one more pass, and are complete at once.
    static engine::Task<> RunAsync();
    /// For a restart: ends the run, and makes the next one a first run.
    static void ResetStatics();
    static bool ConsumeRerunRequest();
};

}  // namespace game
