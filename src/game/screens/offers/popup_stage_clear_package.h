// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

struct TShop;

class PopupStageClearPackage final : public PopupBase {
public:
    void SetData(const TShop&) {}
};

}  // namespace game
