// Sells the privileges.
// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

class PopupPremiumOffer final : public PopupBase {
public:
    void SetData() {}
};

}  // namespace game
