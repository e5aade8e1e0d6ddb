/*
 * Shows the odds of a random box as a folding list of categories. SetData takes a box group,
 * BuildData sorts its prizes into categories, and the list view then asks MakeItem for one
 * category view per index, which fills its own prize rows from a pool. The open or folded state
 * lives twice, in the category view and in the popup's list, and a header click has to flip both.
 * The two concrete popups supply only the row kind and the order inside a category, and
 * OpenForGroup picks between them by what the box holds.
 */
#include "game/screens/items/popup_item_percent_info.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/text_extension.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/ui_tooltip_manager.h"

namespace game {
namespace {

using BoxInfo = RandomBoxManager::BoxInfo;

// The order of the categories on screen. BuildData walks this array and nothing else when it fills
// the list, so a category missing here would never be shown, even if it has prizes.
constexpr std::array kCategoryOrder{
    ePercentCategory::EQUIPMENT_SHIELD,
    ePercentCategory::EQUIPMENT_HELMET,
    ePercentCategory::EQUIPMENT_CHEST,
    ePercentCategory::EQUIPMENT_WEAPON,
    ePercentCategory::EQUIPMENT_CORE,
    ePercentCategory::EQUIPMENT_SHOES,
    ePercentCategory::CHIP_SHIELD,
    ePercentCategory::CHIP_HELMET,
    ePercentCategory::CHIP_CHEST,
    ePercentCategory::CHIP_WEAPON,
    ePercentCategory::CHIP_CORE,
    ePercentCategory::CHIP_SHOES,
    ePercentCategory::ETC,
};

constexpr float kPercentScale = 100;
constexpr float kPercentMinDisplay = 0.01f;

// A prize without an item row counts as rarity 0, so it sorts behind any prize with a positive
// rarity.
int RewardRarity(const BoxInfo& box) {
    return box.specBox->SpecItem ? box.specBox->SpecItem->rarity : 0;
}

}  // namespace

QS_COMPONENT(ItemPercentCellView);
QS_COMPONENT(ItemPercentChipStatCellView);
QS_COMPONENT(ItemPercentCategoryView);
QS_COMPONENT(PopupItemPercentInfo);
QS_COMPONENT(PopupChipStatPercentInfo);

// Takes a fraction, not a percentage: 0.125 gives "12.50%", and 0.00005 becomes 0.005 percent and
// reads "<0.01%". An exact zero fails the first test and stays "0.00%", so an impossible prize is
// not shown as a merely unlikely one.
std::string PercentText::Format(float realProb) {
    const float percent = realProb * kPercentScale;
    if (percent > 0 && percent < kPercentMinDisplay) return "<0.01%";
    return base::Format("{0:F2}%", percent);
}

void ItemPercentCellView::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("imgFrame", _imgFrame);
    binder.Link("txtName", _txtName);
    binder.Link("txtPercent", _txtPercent);
    binder.Link("goGrade", _goGrade);
    binder.Link("txtGrade", _txtGrade);
    binder.Handler("OnClickCell", &ItemPercentCellView::OnClickCell);
}

// Rows are pooled and rebound, so the icon and the grade badge are switched both on and off here;
// otherwise a row could keep what an earlier prize left. The whole BoxInfo is kept because
// OnClickCell needs it later.
void ItemPercentCellView::SetData(const BoxInfo& box) {
    _box = box;
    const TItem* item = box.specBox->SpecItem;
    _imgIcon->SetActive(item != nullptr);
    if (item) _imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(item->icon));
    _imgFrame->SetSprite(ResourceManager::ItemFrame(item ? item->rarity : 0));
    const bool isEquipment = item && item->main_type == eItemMainType::EQUIPMENT;
    // Equipment is named by its part rather than by its own id: an arg_a of 4 looks up
    // ItemName_EQ_4, and arg_b is shown as the grade. Other prizes use the enum name of their
    // reward id.
    if (isEquipment) {
        _txtName->SetText(Localize(base::Format("ItemName_{0}", base::Format("EQ_{0}", item->arg_a))));
        _txtGrade->SetText(std::to_string(item->arg_b));
    } else {
        _txtName->SetText(Localize(base::Format("ItemName_{0}", base::EnumName(box.specBox->reward_id))));
    }
    _goGrade->SetActive(isEquipment);
    _txtPercent->SetText(PercentText::Format(box.realProb));
}

// Only a prize that is itself a random box of chips reacts to a click. Its arg_a is the group of
// the inner box, which the chip popup then lists.
void ItemPercentCellView::OnClickCell() {
    const TItem* item = _box.specBox ? _box.specBox->SpecItem : nullptr;
    if (!item || item->main_type != eItemMainType::RANDOM_BOX) return;
    if (!PopupChipStatPercentInfo::IsChipRandomBox(item->arg_a)) return;
    if (const auto popup = PopupManager::Show<PopupChipStatPercentInfo>(ePopupType::CHIP_STAT_PERCENT_INFO)) {
        popup->SetData(item->arg_a);
    }
}

void ItemPercentChipStatCellView::Bind(engine::Binder& binder) {
    binder.Link("txtStat", _txtStat);
    binder.Link("txtPercent", _txtPercent);
}

void ItemPercentChipStatCellView::SetData(const BoxInfo& box) {
    const TChip* chip = SpecExtension::GetByItemId(Facade::Spec()->TChip(), box.specBox->reward_id);
    // A reward without a chip row still takes up a line with its chance; just the stat text is
    // blanked, which also removes the text of the row's previous use.
    if (!chip) {
        _txtStat->SetText("");
    } else {
        _txtStat->SetText(StatHelper::GetStatFullDesc(chip->stat, chip->value, Color::FromRgb(0x75F5FE),
                                                      StatHelper::kDefaultDecimals, chip->value_sub));
        InsertLink(_txtStat, [self = Ref(this)](const std::string& linkId, Vec2 position) {
            if (self) self->OnClickLink(linkId, position);
        });
    }
    _txtPercent->SetText(PercentText::Format(box.realProb));
}

void ItemPercentChipStatCellView::OnClickLink(const std::string& linkId, Vec2 position) {
    UITooltipManager::Inst()->Show(position, linkId);
}

void ItemPercentCategoryView::Bind(engine::Binder& binder) {
    binder.Link("txtName", _txtName);
    binder.Link("imgArrow", _imgArrow);
    binder.Link("goCellContainer", _goCellContainer);
    binder.Link("trCellRoot", _trCellRoot);
    binder.Link("rtRoot", _rtRoot);
    binder.Handler("OnClickHeader", &ItemPercentCategoryView::OnClickHeader);
}

void ItemPercentCategoryView::SetData(ePercentCategory category, std::vector<BoxInfo> boxes, bool isExpanded,
                                      std::function<void()> onSizeChanged, ePoolUi cellPoolType) {
    TextLocalize(_txtName, base::Format(CategoryNameKeyFormat, base::EnumName(category)));
    _boxes = std::move(boxes);
    _isExpanded = isExpanded;
    _onSizeChanged = std::move(onSizeChanged);
    // The list must be emptied while _cellPoolType still names the old pool, because that is the
    // pool the rows are handed to. Only then may the field change.
    if (cellPoolType != _cellPoolType) {
        // Rows of the other kind go back to their own pool.
        framework::Utils::SetCellListSize(_listCell, 0, _trCellRoot, _cellPoolType);
        _cellPoolType = cellPoolType;
    }
    ApplyExpanded();
}

// A folded category holds no rows at all, since its count is 0 and the list shrinks to nothing.
// The fill loop relies on the list having exactly that count, which keeps _boxes[i] in range. The
// layout is rebuilt last, when the rows are in place.
void ItemPercentCategoryView::ApplyExpanded() {
    _imgArrow->SetLocalRotation(_isExpanded ? ArrowExpandedAngle : ArrowCollapsedAngle);
    _goCellContainer->SetActive(_isExpanded);
    const int count = _isExpanded ? static_cast<int>(_boxes.size()) : 0;
    framework::Utils::SetCellListSize(_listCell, count, _trCellRoot, _cellPoolType);
    for (size_t i = 0; i < _listCell.size(); ++i) _listCell[i]->SetData(_boxes[i]);
    _rtRoot->RebuildLayout();
}

// Flips the view's own flag and redraws, then tells the popup, which flips its copy. Without the
// second flip the next rebind would put the category back to its former state.
void ItemPercentCategoryView::OnClickHeader() {
    _isExpanded = !_isExpanded;
    ApplyExpanded();
    // The action may rebind this very view, so it runs from a copy.
    if (const auto onSizeChanged = _onSizeChanged) onSizeChanged();
}

void PercentInfoPopupBase::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopListView", _loopListView);
}

void PercentInfoPopupBase::Awake() {
    PopupBase::Awake();
    _loopListView->SetProvider([this](int index) { return MakeItem(index); });
}

// The data has to be built before the refresh, because MakeItem reads the category list that
// BuildData fills.
void PercentInfoPopupBase::SetData(int groupId) {
    _groupId = groupId;
    BuildData();
    RefreshList();
}

// The part number is added to a base to get the enum value: equipment with arg_a 4 gives 10 + 4 =
// 14, EQUIPMENT_WEAPON, and a chip with arg_a 6 gives 26, CHIP_SHOES. The range check comes first
// because a part of 11 would turn equipment into 21, a chip category. Prizes without an item row,
// of another type or out of range go to ETC.
ePercentCategory PercentInfoPopupBase::CategoryOf(const BoxInfo& box) {
    const TItem* item = box.specBox->SpecItem;
    if (!item || item->arg_a < MinEquipmentPart || item->arg_a > MaxEquipmentPart) return ePercentCategory::ETC;
    if (item->main_type == eItemMainType::EQUIPMENT) {
        return static_cast<ePercentCategory>(EquipmentCategoryBase + item->arg_a);
    }
    if (item->main_type == eItemMainType::CHIP) return static_cast<ePercentCategory>(ChipCategoryBase + item->arg_a);
    return ePercentCategory::ETC;
}

void PercentInfoPopupBase::BuildData() {
    _listCategoryData.clear();
    // The map keeps its entries between groups and only their boxes are emptied, so a category
    // left from an earlier group is skipped below by the empty test.
    for (auto& [category, data] : _dictCategory) data.Boxes.clear();
    const RandomBoxBundleInfo box = RandomBoxExtension::Trim(RandomBoxManager::MakeRandomBoxInfo(_groupId));
    for (const BoxInfo& chest : box.allBoxes) {
        const ePercentCategory category = CategoryOf(chest);
        CategoryData& data = _dictCategory[category];
        data.Category = category;
        data.Boxes.push_back(chest);
    }
    for (const ePercentCategory category : kCategoryOrder) {
        const auto found = _dictCategory.find(category);
        if (found == _dictCategory.end() || found->second.Boxes.empty()) continue;
        SortBoxes(found->second.Boxes);
        // True only while the list is still empty, so the first category that has prizes starts
        // open and the rest folded. The entry is then copied into the list, and later clicks
        // change that copy, not the map.
        found->second.IsExpanded = _listCategoryData.empty();
        _listCategoryData.push_back(found->second);
    }
}

void PercentInfoPopupBase::RefreshList() {
    _loopListView->SetItemCount(static_cast<int>(_listCategoryData.size()));
    _loopListView->RefreshShownItems();
}

// An index outside the list yields an empty Ref. The view receives its own copy of the boxes, and
// its callback carries the index, so each rebind must pass a fresh callback along with the data.
Ref<Node> PercentInfoPopupBase::MakeItem(int index) {
    if (index < 0 || index >= static_cast<int>(_listCategoryData.size())) return {};
    const auto view = _loopListView->NewItem<ItemPercentCategoryView>(CategoryPrefabName);
    const CategoryData& data = _listCategoryData[index];
    view->SetData(
        data.Category, data.Boxes, data.IsExpanded, [this, index] { OnCategorySizeChanged(index); }, CellPoolType());
    return view->GetNode();
}

// The flag is flipped before the refresh, since the refresh redraws the shown views from this
// list.
void PercentInfoPopupBase::OnCategorySizeChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_listCategoryData.size())) return;
    _listCategoryData[index].IsExpanded = !_listCategoryData[index].IsExpanded;
    _loopListView->RefreshShownItems();
}

// Both popups are shown through their common base, so a single SetData call serves either kind.
void PopupItemPercentInfo::OpenForGroup(int groupId) {
    const bool isChip = PopupChipStatPercentInfo::IsChipRandomBox(groupId);
    const ePopupType type = isChip ? ePopupType::CHIP_STAT_PERCENT_INFO : ePopupType::ITEM_PERCENT_INFO;
    if (const auto popup = PopupManager::Show<PercentInfoPopupBase>(type)) popup->SetData(groupId);
}

// For example, ids 10, 42 and 17 with rarities 3, 5 and 5 come out as 17, 42, 10. Entries equal in
// both keep the order they arrived in.
void PopupItemPercentInfo::SortBoxes(std::vector<BoxInfo>& boxes) const {
    std::ranges::stable_sort(boxes, [](const BoxInfo& a, const BoxInfo& b) {
        if (RewardRarity(a) != RewardRarity(b)) return RewardRarity(a) > RewardRarity(b);
        return static_cast<int>(a.specBox->reward_id) < static_cast<int>(b.specBox->reward_id);
    });
}

// Chests without an item row are skipped, and the first one that has a row settles the answer for
// the whole group. A group with no such chest gives false and so gets the item popup.
bool PopupChipStatPercentInfo::IsChipRandomBox(int groupId) {
    for (const TChest* chest : SpecExtension::GetByGroupId(Facade::Spec()->TChest(), groupId)) {
        if (chest->SpecItem) return chest->SpecItem->main_type == eItemMainType::CHIP;
    }
    return false;
}

// The sort is stable, so chips with equal chances keep the order in which BuildData collected
// them.
void PopupChipStatPercentInfo::SortBoxes(std::vector<BoxInfo>& boxes) const {
    std::ranges::stable_sort(boxes, [](const BoxInfo& a, const BoxInfo& b) { return a.realProb > b.realProb; });
}

}  // namespace game
