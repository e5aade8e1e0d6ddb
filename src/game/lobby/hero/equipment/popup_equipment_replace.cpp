#include "game/lobby/hero/equipment/popup_equipment_replace.h"

#include "engine/scene/binder.h"
#include "game/save/player_equipment.h"

namespace game {

QS_COMPONENT(PopupEquipmentReplace);

// TODO: both sides, the equip and its flight, and the way to disassembly.
void PopupEquipmentReplace::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupEquipmentReplace::Show() {
    PopupBase::Show();
}

void PopupEquipmentReplace::Hide() {
    PopupBase::Hide();
}

void PopupEquipmentReplace::OnDisable() {
    PopupBase::OnDisable();
}

void PopupEquipmentReplace::SetData(std::shared_ptr<ItemDataEquipment> select, Vec2 inventorySlotWorldPos,
                                    Ref<LobbyHeroEquipmentInventoryView> inventoryView) {
    _select = std::move(select);
    _inventorySlotWorldPos = inventorySlotWorldPos;
    _inventoryView = inventoryView;
}

}  // namespace game
