// The wait of a popup that the game opens by itself.
#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace game {

/// Until no popup is open and no battle runs.
engine::Task<> WaitForFreeScreen();

}  // namespace game
