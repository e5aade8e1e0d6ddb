#include "game/lobby/hero/equipment/popup_equipment_info.h"

#include "engine/scene/binder.h"
#include "game/save/player_equipment.h"

namespace game {

QS_COMPONENT(PopupEquipmentInfo);

// TODO: the header, the chip and stat tabs, the level-up and the way to the reroll.
void PopupEquipmentInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupEquipmentInfo::OnDisable() {
    PopupBase::OnDisable();
}

void PopupEquipmentInfo::SetData(eEquipmentType select) {
    _isReadOnly = false;
    _readonlyEquip.reset();
    _readonlyItem.reset();
    _selectEquipmentType = select;
}

void PopupEquipmentInfo::SetDataReadonly(const LeaderboardProfile::EquipInfo& equip) {
    _isReadOnly = true;
    _readonlyEquip = equip;
    _selectEquipmentType = static_cast<eEquipmentType>(equip.Slot);
}

}  // namespace game
