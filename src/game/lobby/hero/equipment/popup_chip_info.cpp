#include "game/lobby/hero/equipment/popup_chip_info.h"

#include "engine/scene/binder.h"
#include "game/save/player_chip.h"

namespace game {

QS_COMPONENT(PopupChipInfo);

// TODO: the chip's view, its places, the equip and its flight, and the way to refining.
void PopupChipInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupChipInfo::Show() {
    PopupBase::Show();
}

void PopupChipInfo::Hide() {
    PopupBase::Hide();
}

void PopupChipInfo::OnDisable() {
    PopupBase::OnDisable();
}

void PopupChipInfo::SetData(std::shared_ptr<ItemDataChip> data, Vec2 inventorySlotWorldPos,
                            Ref<LobbyHeroChipInventoryView> inventoryView) {
    _data = std::move(data);
    _inventorySlotWorldPos = inventorySlotWorldPos;
    _inventoryView = inventoryView;
}

void PopupChipInfo::OnRefined(std::shared_ptr<ItemDataChip> result) {
    _data = std::move(result);
}

}  // namespace game
