#include "game/lobby/hero/equipment/popup_equipment_disassemble.h"

#include "engine/scene/binder.h"
#include "game/save/player_equipment.h"

namespace game {

QS_COMPONENT(SlotEquipmentDisassemble);
QS_COMPONENT_AS(PopupEquipmentDisassemble::FilterButton, "EquipmentFilterButton");
QS_COMPONENT(PopupEquipmentDisassemble);

// TODO: the list, its filters, the picking and the disassembly.
void SlotEquipmentDisassemble::Bind(engine::Binder& /*binder*/) {}

void PopupEquipmentDisassemble::FilterButton::Bind(engine::Binder& /*binder*/) {}

void PopupEquipmentDisassemble::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupEquipmentDisassemble::Awake() {}

void PopupEquipmentDisassemble::Show() {
    PopupBase::Show();
}

}  // namespace game
