// The package that a cleared stage has made due, offered once around one shop card.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace game {

class ItemShopSlot;
struct TShop;

class PopupStageClearPackage final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const TShop& row);

private:
    Ref<ItemShopSlot> _shopSlot;
};

}  // namespace game
