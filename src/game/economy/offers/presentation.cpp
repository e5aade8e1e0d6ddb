/*
 * Suspends the caller until the popup stack is empty and no battle runs, both at the same moment.
 */
#include "game/economy/offers/presentation.h"

#include "engine/async/wait.h"
#include "game/battle/in_game_manager.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

engine::Task<> WaitForFreeScreen() {
    co_await engine::WaitUntil([] { return PopupManager::AllStackCount() == 0 && !InGameManager::IsPlaying(); });
}

}  // namespace game
