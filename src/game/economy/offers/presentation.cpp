#include "game/economy/offers/presentation.h"

#include "engine/async/wait.h"
#include "game/battle/in_game_manager.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

engine::Task<> WaitForFreeScreen() {
    co_await engine::WaitUntil(
        [] { return PopupManager::Inst()->AllStackCount() == 0 && !InGameManager::IsPlaying(); });
}

engine::Task<> WaitForClose(Ref<PopupBase> popup) {
    const engine::CompletionSource<> closed;
    popup->AddInstantCloseAction([closed] { closed.TrySetResult(); });
    return closed.GetTask();
}

}  // namespace game
