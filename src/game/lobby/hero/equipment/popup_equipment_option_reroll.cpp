#include "game/lobby/hero/equipment/popup_equipment_option_reroll.h"

#include <cmath>
#include <limits>

#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/player_equipment.h"

namespace game {

QS_COMPONENT(SlotRerollStat);
QS_COMPONENT(PopupEquipmentOptionReroll);

const std::array<eEquipmentType, 6> PopupEquipmentOptionReroll::PartOrder = {
    eEquipmentType::SHIELD, eEquipmentType::HELMET, eEquipmentType::CHEST,
    eEquipmentType::WEAPON, eEquipmentType::CORE,   eEquipmentType::SHOES};

bool RerollSlotResult::Changed() const {
    return BeforeStat != AfterStat || std::abs(AfterValue - BeforeValue) > std::numeric_limits<double>::denorm_min();
}

// TODO: the rows, their locks and their reveal.
void SlotRerollStat::Bind(engine::Binder& /*binder*/) {}

// TODO: the price, the reroll and its reveal.
void PopupEquipmentOptionReroll::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupEquipmentOptionReroll::Hide() {
    PopupBase::Hide();
}

void PopupEquipmentOptionReroll::OnDisable() {
    PopupBase::OnDisable();
}

void PopupEquipmentOptionReroll::SetData(std::shared_ptr<ItemDataEquipment> data) {
    _selectedData = std::move(data);
    UpdateView();
}

void PopupEquipmentOptionReroll::UpdateView() {}

}  // namespace game
