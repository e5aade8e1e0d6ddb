/*
 * Draws one chip place as filled, empty or locked, and turns its buttons into events or a
 * purchase. SetData and SetDataReadonly both write the whole state and then redraw, so a place can
 * switch between the player's own chips and someone else's. Clicks and removals only pass on the
 * index, and the listeners decide what happens. Unlocking is handled here, through a gem
 * confirmation that changes the save and then raises onUnlocked.
 */
#include "game/lobby/hero/equipment/slot_chip_info.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/hero/equipment/chip_texts.h"
#include "game/lobby/hero/slot_chip_inventory.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

// The label and the confirmation both take the price from here, so they can't differ by source.
int64_t UnlockPrice() {
    return static_cast<int64_t>(SpecCall::Option(eOption::CHIP_SLOT_UNLOCK_PRICE));
}

}  // namespace

QS_COMPONENT(SlotChipInfo);

void SlotChipInfo::Bind(engine::Binder& binder) {
    binder.Link("goOn", goOn);
    binder.Link("goOff", goOff);
    binder.Link("goLock", goLock);
    binder.OptionalLink("goSelect", goSelect);
    binder.Link("txtUnlockPrice", txtUnlockPrice);
    binder.Link("cellItem", cellItem);
    binder.Link("txtStat", txtStat);
    binder.OptionalLink("goBtnRemove", goBtnRemove);
    binder.Handler("OnClick", &SlotChipInfo::OnClick);
    binder.Handler("OnClickUnlock", &SlotChipInfo::OnClickUnlock);
    binder.Handler("OnClickRemove", &SlotChipInfo::OnClickRemove);
}

void SlotChipInfo::SetData(std::shared_ptr<ItemDataChip> data, int idx, bool isSelectMode, bool isLocked,
                           eEquipmentType equipmentType) {
    _data = std::move(data);
    _idx = idx;
    _isSelectMode = isSelectMode;
    _isLocked = isLocked;
    _isReadonly = false;
    _equipmentType = equipmentType;
    UpdateView();
}

// Clears the lock and select flags too, or they would linger from an earlier SetData. The item is
// built from the id alone, not looked up in the save: an id of 0 gives no item and so shows goOff.
void SlotChipInfo::SetDataReadonly(int chipId, int idx) {
    _isSelectMode = false;
    _isLocked = false;
    _isReadonly = true;
    _idx = idx;
    _equipmentType = {};
    _data = chipId >= 1 ? std::make_shared<ItemDataChip>(static_cast<eItem>(chipId), 0) : nullptr;
    UpdateView();
}

void SlotChipInfo::SetRemoveButtonVisible(bool visible) {
    if (goBtnRemove) goBtnRemove->SetActive(visible);
}

// Exactly one of goOn, goOff and goLock ends up active, because SetDataReadonly never leaves a
// place locked.
void SlotChipInfo::UpdateView() {
    goOn->SetActive(!_isLocked && _data);
    goOff->SetActive(!_isLocked && !_data);
    goLock->SetActive(_isLocked && !_isReadonly);
    if (goSelect) goSelect->SetActive(_isSelectMode && !_isLocked);
    txtUnlockPrice->SetActive(!_isReadonly);
    if (!_isReadonly) txtUnlockPrice->SetText(std::to_string(UnlockPrice()));
    // Everything below dereferences _data, so empty and locked places stop here.
    if (_isLocked || !_data) return;
    // The own form too shows the picture alone: the spare count of a worn chip would read 0 here.
    cellItem->SetDataReadonly(_data);
    ChipTexts::SetStatText(txtStat, _data->SpecChip());
}

void SlotChipInfo::OnClick() {
    // Fires for empty and locked places as well, so a listener can't assume there is a chip at the
    // index.
    if (!_isReadonly) onClick.Dispatch(_idx);
}

void SlotChipInfo::OnClickRemove() {
    if (!_isReadonly && !_isLocked && _data) onRemove.Dispatch(_idx);
}

void SlotChipInfo::OnClickUnlock() {
    if (_isReadonly || !_isLocked) return;
    const ChipSlotData* slots = PDManager::Data().Chip->GetSlots(_equipmentType);
    // Places are bought in order: if the next locked index is 3, a tap on place 4 does nothing.
    if (!slots || _idx != slots->GetNextLockedSlotIdx()) return;
    // Copied for the callback, since the component may show another slot or be gone by the time
    // the player confirms.
    const eEquipmentType type = _equipmentType;
    PopupGemConfirm::Show(UnlockPrice(), "chip_slot_unlock", std::string(base::EnumName(type)),
                          [self = Ref<SlotChipInfo>(this), type] {
                              // A failed unlock ends here, with no save, event or sound.
                              if (!PDManager::Data().Chip->UnlockSlot(type)) return;
                              PDManager::SaveImmediately().Forget();
                              // Only the event needs the component; the unlock, the save and the
                              // sound go ahead without it.
                              if (self) self->onUnlocked.Dispatch();
                              SoundManager::PlaySFX("SFX_Upgrade");
                          });
}

}  // namespace game
