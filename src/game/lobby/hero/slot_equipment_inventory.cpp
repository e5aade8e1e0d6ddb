/*
 * Draws one equipment cell and decides whether it deserves the red dot. SetData and
 * SetDataReadonly each store the complete state and then redraw, so a reused cell carries nothing
 * over from its last item. UpdateView reads the item for picture, grade, amount and stars, and
 * compares it with the piece worn in the player's save. A click passes the stored item on through
 * onClick.
 */
#include "game/lobby/hero/slot_equipment_inventory.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/lobby/hero/equipment_stars.h"
#include "game/save/pd_manager.h"
#include "game/save/player_equipment.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

// Skips a node that the layout did not link.
void Show(const Ref<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

}  // namespace

QS_COMPONENT(SlotEquipmentInventory);

void SlotEquipmentInventory::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", imgFrame);
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtGrade", txtGrade);
    binder.Link("txtAmount", txtAmount);
    binder.OptionalLink("goEquipped", goEquipped);
    binder.OptionalLink("goDimmed", goDimmed);
    binder.OptionalLink("reddot", reddot);
    binder.OptionalLink("goSelected", goSelected);
    binder.Link("goStarRoot", _goStarRoot);
    binder.Link("goStarOn", _goStarOn);
    binder.Handler("OnClick", &SlotEquipmentInventory::OnClick);
}

void SlotEquipmentInventory::SetData(std::shared_ptr<ItemDataEquipment> itemData) {
    SetData(std::move(itemData), 0, false, false);
}

void SlotEquipmentInventory::SetData(std::shared_ptr<ItemDataEquipment> itemData, int64_t groupAmount,
                                     bool isAnyEquipped, bool isSelected) {
    _itemData = std::move(itemData);
    _overrideAmount = groupAmount;
    _isAnyEquipped = isAnyEquipped;
    _isSelected = isSelected;
    _isReadonly = false;
    UpdateView();
}

void SlotEquipmentInventory::SetDataReadonly(std::shared_ptr<ItemDataEquipment> itemData) {
    _itemData = std::move(itemData);
    _overrideAmount = 0;
    _isAnyEquipped = false;
    _isSelected = false;
    _isReadonly = true;
    UpdateView();
}

void SlotEquipmentInventory::SetSelected(bool isSelect) {
    // The choice is not written to _isSelected, so the next SetData decides the mark afresh.
    Show(goSelected, isSelect);
}

void SlotEquipmentInventory::UpdateView() {
    // Without an item the last drawn picture stays.
    if (!_itemData) return;
    const TItem* spec = _itemData->SpecItem();
    imgFrame->SetSprite(ResourceManager::ItemFrame(spec ? spec->rarity : 0));
    imgIcon->SetSprite(ResourceManager::ItemIcon(_itemData->Id));
    txtGrade->SetText(spec ? std::to_string(spec->arg_b) : "");

    // A group amount of 1 or more replaces the item's own; 0 means that none was given.
    const int64_t amount = _overrideAmount >= 1 ? _overrideAmount : _itemData->AmountToDisplay();
    txtAmount->SetText(std::to_string(amount));
    // A piece with options shows no count, even when a group amount was passed in.
    txtAmount->GetNode()->SetActive(!_isReadonly && !_itemData->HasOptions());

    Show(goDimmed, _isAnyEquipped);
    Show(goEquipped, _isAnyEquipped);
    Show(reddot, !_isReadonly && IsBetterThanEquipped());
    Show(goSelected, _isSelected);

    std::vector<double> values;
    for (const EquipmentOptionData& option : _itemData->OptionDatas) values.push_back(option.Value);
    const TEquipmentOptionGrade* grade = _itemData->GradeSpec();
    ShowOptionStars(_goStarRoot, _goStarOn, values, grade ? grade->maxOptionValue : 0);
}

// Grade decides first and the stat score only breaks a tie: grade 3 with score 50 beats a worn
// grade 2 with score 90. An equal grade and score is not better, so a twin of the worn piece gets
// no dot.
bool SlotEquipmentInventory::IsBetterThanEquipped() const {
    // A cell marked as worn is never compared with itself.
    if (!_itemData || _isAnyEquipped) return false;
    const auto worn = PDManager::Data().Equipment->GetEquipped(_itemData->EquipmentType());
    // With nothing worn in that slot, any piece is an improvement.
    if (!worn) return true;
    if (_itemData->Grade() != worn->Grade()) return _itemData->Grade() > worn->Grade();
    return _itemData->StatScore() > worn->StatScore();
}

void SlotEquipmentInventory::OnClick() {
    onClick.Dispatch(_itemData, GetNode()->GetComponent<engine::RectTransform>()->WorldCenter());
}

}  // namespace game
