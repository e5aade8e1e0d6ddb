#include "game/save/notices.h"

#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/popups/toast_manager.h"

namespace game {

void RequestBadgeCheck(eRedDotFlag flag) {
    RedDotManager::Inst()->AddRequest(flag);
}

void ShowPlainToast(std::string_view message) {
    constexpr float kHideDelaySec = 2.4f;
    if (const auto toast = ToastManager::Inst()->Show(eToastType::NORMAL).As<PopupToast>()) {
        toast->SetData(message, kHideDelaySec);
    }
}

}  // namespace game
