// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

class ItemOffer;

class PopupOffer final : public PopupBase {
public:
    void SetData(std::shared_ptr<ItemOffer>) {}
};

}  // namespace game
