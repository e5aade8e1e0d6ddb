#include "game/lobby/hero/slot_chip_inventory.h"

#include "engine/scene/binder.h"
#include "game/save/player_chip.h"

namespace game {

QS_COMPONENT(SlotChipInventory);

void SlotChipInventory::Bind(engine::Binder& /*binder*/) {}

void SlotChipInventory::SetData(std::shared_ptr<ItemDataChip> itemData) {
    SetData(std::move(itemData), 0, false, false);
}

void SlotChipInventory::SetData(std::shared_ptr<ItemDataChip> itemData, int64_t forceDisplayAmount) {
    SetData(std::move(itemData), forceDisplayAmount, false, false);
}

void SlotChipInventory::SetData(std::shared_ptr<ItemDataChip> itemData, int64_t groupAmount, bool isAnyEquipped,
                                bool isSelected) {
    _itemData = std::move(itemData);
    _forceDisplayAmount = groupAmount;
    _isAnyEquipped = isAnyEquipped;
    _isSelected = isSelected;
    _isReadonly = false;
    UpdateView();
}

void SlotChipInventory::SetDataReadonly(std::shared_ptr<ItemDataChip> itemData) {
    _itemData = std::move(itemData);
    _forceDisplayAmount = 0;
    _isAnyEquipped = false;
    _isSelected = false;
    _isReadonly = true;
    UpdateView();
}

// TODO: draw the cell.
void SlotChipInventory::UpdateView() {}

void SlotChipInventory::OnClick() {}

}  // namespace game
