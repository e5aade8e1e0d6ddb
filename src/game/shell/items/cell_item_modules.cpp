/*
 * Fills the parts of an item cell, each from the same item data. The cell calls Init on every part
 * whenever it is filled, so each Init has to overwrite what the previous item left behind. Most
 * parts read the item's row without a check and rely on the cell to have made sure of it.
 */
#include "game/shell/items/cell_item_modules.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/item_data.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

constexpr int kFirstEquipmentBoxGroup = 411001;
constexpr int kLastEquipmentBoxGroup = 419999;

/// Empty for an item without one.
std::string GradeOf(const TItem& item) {
    // Equipment carries its grade as a number in arg_b, so 3 reads "3". A random box counts as an
    // equipment box by its group in arg_a, both bounds included, and its grade is the last
    // character of type_string, which must not be empty there.
    if (item.main_type == eItemMainType::EQUIPMENT) return std::to_string(item.arg_b);
    const bool isEquipmentBox = item.main_type == eItemMainType::RANDOM_BOX && item.arg_a >= kFirstEquipmentBoxGroup &&
                                item.arg_a <= kLastEquipmentBoxGroup;
    return isEquipmentBox ? std::string(1, item.type_string.back()) : std::string();
}

// A consumable brings its own SelectBoxKey along with the box's id; for other item data the cast
// gives null and no key is passed. Init takes a null result to mean that nothing has been chosen.
const TSelectChest* ChoiceFrom(const IItemData& box) {
    const auto* consumable = dynamic_cast<const ItemDataConsumable*>(&box);
    return SelectBoxManager::GetSelected(box.Id, consumable ? consumable->SelectBoxKey : std::string());
}

}  // namespace

QS_COMPONENT(CellItemViewModuleAmount);
QS_COMPONENT(CellItemViewModuleFrame);
QS_COMPONENT(CellItemViewModuleGrade);
QS_COMPONENT(CellItemViewModuleItemInfo);
QS_COMPONENT(CellItemViewModuleRewardable);
QS_COMPONENT(CellItemViewModuleThumbnail);

void CellItemViewModuleAmount::Bind(engine::Binder& binder) {
    binder.Link("txtAmount", txtAmount);
}

void CellItemViewModuleAmount::Init(const IItemData& data) {
    // The conversion to double is exact up to 2^53, far beyond what the shortened text can show.
    txtAmount->SetText(framework::Utils::GetKmbtText(static_cast<double>(data.Amount)));
}

void CellItemViewModuleAmount::SetHaveNeed(int64_t have, int64_t need) {
    txtAmount->SetText(framework::Utils::GetHaveNeedText(static_cast<double>(have), static_cast<double>(need)));
}

void CellItemViewModuleFrame::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", imgFrame);
}

void CellItemViewModuleFrame::Init(const IItemData& data) {
    imgFrame->SetSprite(ResourceManager::ItemFrame(data.SpecItem()->rarity));
}

void CellItemViewModuleGrade::Bind(engine::Binder& binder) {
    binder.Link("txtGrade", txtGrade);
    binder.Link("goGrade", goGrade);
}

void CellItemViewModuleGrade::Init(const IItemData& data) {
    txtGrade->SetText(GradeOf(*data.SpecItem()));
    // Hides the whole grade node, not just the text, for an item without a grade.
    goGrade->SetActive(!txtGrade->GetText().empty());
}

void CellItemViewModuleItemInfo::Init(const IItemData& data) {
    // Copies the two values and keeps no reference to the data, so a later tap does not depend on
    // its lifetime.
    _item = data.Id;
    _amount = data.Amount;
}

void CellItemViewModuleItemInfo::OnClick() {
    if (_item != eItem::NONE) PopupItemInfo::Open(_item, _amount, eCountMode::Provided);
}

void CellItemViewModuleRewardable::Bind(engine::Binder& binder) {
    binder.Link("goEffect", _goEffect);
}

void CellItemViewModuleThumbnail::Bind(engine::Binder& binder) {
    binder.Link("imgThumbnail", imgThumbnail);
    binder.Link("imgAdd", imgAdd);
    binder.Link("goExchange", _goExchange);
}

void CellItemViewModuleThumbnail::Init(const IItemData& data) {
    // `shown` is the row whose icon is drawn. An ordinary item shows its own icon alone, a box
    // with a choice shows the chosen item's icon and the exchange mark, and a box without one
    // shows just the plus.
    const TItem* shown = data.SpecItem();
    const bool isSelectBox = shown->main_type == eItemMainType::SELECT_BOX;
    if (isSelectBox) {
        const TSelectChest* choice = ChoiceFrom(data);
        shown = choice ? choice->SpecItem : nullptr;
    }
    imgAdd->SetActive(!shown);
    _goExchange->SetActive(isSelectBox && shown);
    // Off first, and switched on again by SetThumbnail, or a refilled cell would keep the former
    // icon behind the plus.
    imgThumbnail->SetActive(false);
    if (shown) SetThumbnail(shown->icon);
}

// Changes the icon alone; the plus and the exchange mark stay as the last Init left them, and the
// next Init replaces this icon.
void CellItemViewModuleThumbnail::SetThumbnail(std::string_view icon) {
    imgThumbnail->SetActive(true);
    imgThumbnail->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(icon));
}

}  // namespace game
