/*
 * Links one shop card from the layout and fills it from the table row that the opener hands to
 * SetData.
 */
#include "game/screens/offers/popup_stage_clear_package.h"

#include "engine/scene/binder.h"
#include "game/lobby/shop/item_shop_slot.h"

namespace game {

QS_COMPONENT(PopupStageClearPackage);

void PopupStageClearPackage::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("shopSlot", _shopSlot);
}

void PopupStageClearPackage::SetData(const TShop& row) {
    _shopSlot->SetData(&row);
}

}  // namespace game
