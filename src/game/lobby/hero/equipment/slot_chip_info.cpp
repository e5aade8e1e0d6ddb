#include "game/lobby/hero/equipment/slot_chip_info.h"

#include "engine/scene/binder.h"
#include "game/save/player_chip.h"

namespace game {

QS_COMPONENT(SlotChipInfo);

// TODO: the place's looks, its chip and stats, and the purchase of a locked place.
void SlotChipInfo::Bind(engine::Binder& /*binder*/) {}

void SlotChipInfo::SetData(std::shared_ptr<ItemDataChip> data, int idx, bool isSelectMode, bool isLocked,
                           eEquipmentType equipmentType) {
    _data = std::move(data);
    _idx = idx;
    _isSelectMode = isSelectMode;
    _isLocked = isLocked;
    _isReadonly = false;
    _equipmentType = equipmentType;
}

void SlotChipInfo::SetDataReadonly(int /*chipId*/, int idx) {
    _idx = idx;
    _isReadonly = true;
}

void SlotChipInfo::SetRemoveButtonVisible(bool /*visible*/) {}

void SlotChipInfo::OnClick() {
    if (!_isReadonly) onClick.Dispatch(_idx);
}

void SlotChipInfo::OnClickUnlock() {}

void SlotChipInfo::OnClickRemove() {}

void SlotChipInfo::UpdateView() {}

void SlotChipInfo::OnClickLink(const std::string& /*link*/, Vec2 /*screenPos*/) {}

}  // namespace game
