/*
 * Passes badge checks and toast texts to the shell's managers, whose headers callers then need not
 * include.
 */
#include "game/save/notices.h"

#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {

void RequestBadgeCheck(eRedDotFlag flag) {
    RedDotManager::AddRequest(flag);
}

void ShowPlainToast(std::string_view message) {
    ToastManager::ShowText(message);
}

}  // namespace game
