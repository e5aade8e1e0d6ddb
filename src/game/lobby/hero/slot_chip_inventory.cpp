/*
 * Draws one chip cell from an item and a few flags that the caller hands over. The SetData
 * overloads end in the four-argument one, which stores the whole state and redraws;
 * SetDataReadonly stores the same fields with the marks cleared. UpdateView then combines that
 * state with the player's chip save to choose sprites, amount and marks. A click passes the stored
 * item on through onClick.
 */
#include "game/lobby/hero/slot_chip_inventory.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

// Takes the optionally linked nodes, so a layout that lacks one of them simply goes without that
// mark.
void Show(const Ref<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

}  // namespace

QS_COMPONENT(SlotChipInventory);

void SlotChipInventory::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", imgFrame);
    binder.Link("imgIcon", imgIcon);
    binder.Link("imgEqType", imgEqType);
    binder.Link("imgFrameEqType", imgFrameEqType);
    binder.Link("txtAmount", txtAmount);
    binder.OptionalLink("txtEquippedSlot", txtEquippedSlot);
    binder.OptionalLink("goEquipped", goEquipped);
    binder.OptionalLink("goDimmed", goDimmed);
    binder.OptionalLink("redDotEquippable", redDotEquippable);
    binder.OptionalLink("goNewTag", goNewTag);
    binder.OptionalLink("goSelected", goSelected);
    binder.OptionalLink("goEquippedSlot", goEquippedSlot);
    binder.Handler("OnClick", &SlotChipInventory::OnClick);
}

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
    // Cleared here so that a cell once filled by SetDataReadonly shows its amount and marks again
    // when it is reused.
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

void SlotChipInventory::UpdateView() {
    // Without an item the cell keeps whatever it drew last.
    if (!_itemData) return;
    const TItem* spec = _itemData->SpecItem();
    // An item with no spec row falls back to rarity 0, for the item frame and the type frame
    // alike.
    const int rarity = spec ? spec->rarity : 0;
    imgFrame->SetSprite(ResourceManager::ItemFrame(rarity));
    imgFrameEqType->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_TYPE_FRAME)->GetSprite(rarity));
    imgIcon->SetSprite(ResourceManager::ItemIcon(_itemData->Id));
    imgEqType->SetSprite(
        ResourceManager::Get(eSpriteBundle::EQUIPMENT_TYPE)->GetSprite(static_cast<int>(_itemData->EquipmentType())));

    // A forced amount of 7 shows 7, while 0 or less falls through to the item's own amount.
    const int64_t amount = _forceDisplayAmount > 0 ? _forceDisplayAmount : _itemData->AmountToDisplay();
    txtAmount->SetText(std::to_string(amount));
    txtAmount->GetNode()->SetActive(!_isReadonly);

    Show(goDimmed, _isAnyEquipped);
    Show(goEquipped, _isAnyEquipped);
    const PlayerChip& chips = *PDManager::Data().Chip;
    Show(redDotEquippable, !_isReadonly && chips.IsUpgradeAvailable(*_itemData));
    Show(goNewTag, !_isReadonly && chips.IsNewItem(_itemData->Id));
    Show(goSelected, _isSelected);
    ShowEquippedSlot(chips);
}

// Finds the place by item id, not by instance, and the first match wins. With the same id worn at
// indexes 1 and 3, the label reads 2, because places are counted from 1 on screen.
void SlotChipInventory::ShowEquippedSlot(const PlayerChip& chips) {
    if (!goEquippedSlot) return;
    int place = ChipSlotData::kNoSlot;
    // The slots are looked up only for a chip marked as worn. Otherwise the place stays kNoSlot
    // and the mark is hidden.
    if (const ChipSlotData* slots = _isAnyEquipped ? chips.GetSlots(_itemData->EquipmentType()) : nullptr) {
        // Locked places are not searched, and MAX_COUNT keeps the index within the array even if
        // the unlocked count were larger.
        for (int i = 0; i < slots->UnlockedSlotCount && i < ChipSlotData::MAX_COUNT; ++i) {
            const auto& worn = slots->DicEquipped[static_cast<size_t>(i)];
            if (worn && worn->Id == _itemData->Id) {
                place = i;
                break;
            }
        }
    }
    goEquippedSlot->SetActive(place != ChipSlotData::kNoSlot);
    if (txtEquippedSlot && place != ChipSlotData::kNoSlot) txtEquippedSlot->SetText(std::to_string(place + 1));
}

void SlotChipInventory::OnClick() {
    onClick.Dispatch(_itemData, GetNode()->GetComponent<engine::RectTransform>()->WorldCenter());
}

}  // namespace game
