#include "game/lobby/hero/slot_equipment_inventory.h"

#include "engine/scene/binder.h"
#include "game/save/player_equipment.h"

namespace game {

QS_COMPONENT(SlotEquipmentInventory);

void SlotEquipmentInventory::Bind(engine::Binder& /*binder*/) {}

void SlotEquipmentInventory::SetData(std::shared_ptr<ItemDataEquipment> itemData) {
    SetData(std::move(itemData), 0, false, false);
}

void SlotEquipmentInventory::SetData(std::shared_ptr<ItemDataEquipment> itemData, int64_t groupAmount,
                                     bool isAnyEquipped, bool isSelected) {
    _itemData = std::move(itemData);
    _overrideAmount = groupAmount;
    _isAnyEquipped = isAnyEquipped;
    _isSelected = isSelected;
    _isReadonly = false;
    UpdateView();
}

void SlotEquipmentInventory::SetDataReadonly(std::shared_ptr<ItemDataEquipment> itemData) {
    _itemData = std::move(itemData);
    _overrideAmount = 0;
    _isAnyEquipped = false;
    _isSelected = false;
    _isReadonly = true;
    UpdateView();
}

void SlotEquipmentInventory::SetSelected(bool isSelect) {
    _isSelected = isSelect;
}

// TODO: draw the cell.
void SlotEquipmentInventory::UpdateView() {}

bool SlotEquipmentInventory::IsBetterThanEquipped() const {
    return false;
}

void SlotEquipmentInventory::OnClick() {}

}  // namespace game
