// The two waits of a popup that the game opens by itself.
#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace game {

class PopupBase;

/// Until no popup is open and no battle runs.
engine::Task<> WaitForFreeScreen();
/// Until the popup starts closing.
engine::Task<> WaitForClose(Ref<PopupBase> popup);

}  // namespace game
