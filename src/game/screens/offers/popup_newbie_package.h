// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

class PopupNewbiePackage final : public PopupBase {
public:
    void SetData() {}
};

}  // namespace game
