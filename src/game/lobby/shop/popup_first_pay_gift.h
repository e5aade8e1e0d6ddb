// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

class PopupFirstPayGift final : public PopupBase {
public:
    void SetData(std::string_view /*shopId*/) {}
    void RefreshClaimButton() {}
};

}  // namespace game
