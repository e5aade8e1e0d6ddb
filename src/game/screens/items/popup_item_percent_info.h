// The odds of what comes out of a random box.
// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace game {

class PopupItemPercentInfo final : public PopupBase {
public:
    void SetData(int /*groupId*/) {}
};

}  // namespace game
