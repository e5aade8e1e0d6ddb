#include "game/lobby/hero/equipment/popup_equipment_level.h"

#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

QS_COMPONENT(SlotEquipmentLevel);
QS_COMPONENT(PopupEquipmentLevel);

// TODO: the slot tabs, the selected slot's levels and costs, and both upgrades.
void SlotEquipmentLevel::Bind(engine::Binder& /*binder*/) {}

void PopupEquipmentLevel::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupEquipmentLevel::Show() {
    PopupBase::Show();
    _selectedEqType = eEquipmentType::SHIELD;
}

}  // namespace game
