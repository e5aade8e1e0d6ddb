/*
 * Fills a grid with the player's equipment, grouped by id, and opens the replace popup for the
 * tapped cell. Init takes a slot filter, rebuilds the groups from the save and redraws; the grid
 * then calls back for each cell by index. The selected id decides which cell is highlighted and
 * whether a tap opens or closes the popup. The popup is handed this view along with the piece.
 */
#include "game/lobby/hero/lobby_hero_equipment_inventory_view.h"

#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/lobby/hero/equipment/popup_equipment_replace.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/save/pd_manager.h"
#include "game/save/player_equipment.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

// A piece without an item row counts as grade 0, which puts it after pieces of the same rarity
// with a positive grade.
int GradeOf(const ItemDataEquipment& item) {
    return item.SpecItem() ? item.SpecItem()->arg_b : 0;
}

}  // namespace

// A strict order, as the sort requires: higher rarity, then higher grade, then slot type, then
// lower id. At equal rarity, grade 3 comes before grade 1 whatever the slot. The type only matters
// when no filter is set, since a filtered list has a single type.
bool LobbyHeroEquipmentInventoryView::CompareGroupData(const ItemDataEquipment& a, const ItemDataEquipment& b) {
    if (a.Rarity() != b.Rarity()) return a.Rarity() > b.Rarity();
    if (GradeOf(a) != GradeOf(b)) return GradeOf(a) > GradeOf(b);
    if (a.EquipmentType() != b.EquipmentType()) return a.EquipmentType() < b.EquipmentType();
    return static_cast<int>(a.Id) < static_cast<int>(b.Id);
}

std::vector<LobbyHeroEquipmentInventoryView::EquipmentGroupData> LobbyHeroEquipmentInventoryView::BuildGroups(
    const std::vector<std::shared_ptr<ItemDataEquipment>>& items, std::optional<eEquipmentType> filter) {
    return BuildInventoryGroups(items, filter, &CompareGroupData);
}

QS_COMPONENT(LobbyHeroEquipmentInventoryView);

void LobbyHeroEquipmentInventoryView::Bind(engine::Binder& binder) {
    binder.Link("grid", grid);
    binder.Handler("OnClickDisassemble", &LobbyHeroEquipmentInventoryView::OnClickDisassemble);
}

void LobbyHeroEquipmentInventoryView::Awake() {
    grid->SetProvider([this](int index) { return OnGetItemByRowColumn(index); });
    grid->SetItemCount(0);
}

void LobbyHeroEquipmentInventoryView::Init(std::optional<eEquipmentType> filterType) {
    // Compares with the old filter, so this must run before _filterType is overwritten below.
    const bool reset = !_isFilterInitialized || filterType != _filterType;
    _isFilterInitialized = true;
    _filterType = filterType;
    InitData(reset);
    UpdateView();
}

void LobbyHeroEquipmentInventoryView::InitData(bool resetScrollPos) {
    // The groups share the save's items but are a snapshot of its list; pieces gained or lost
    // later appear after the next InitData.
    _listGroupData = BuildGroups(PDManager::Data().Equipment->Items, _filterType);
    grid->SetItemCount(static_cast<int>(_listGroupData.size()), resetScrollPos);
}

void LobbyHeroEquipmentInventoryView::UpdateView() {
    grid->RefreshShownItems();
}

// Selecting only redraws; it neither rebuilds the groups nor moves the scroll position.
void LobbyHeroEquipmentInventoryView::SetSelectedItemId(int itemId) {
    _selectedItemId = itemId;
    UpdateView();
}

void LobbyHeroEquipmentInventoryView::ClearSelectedItemId() {
    SetSelectedItemId(-1);
}

Ref<Node> LobbyHeroEquipmentInventoryView::OnGetItemByRowColumn(int index) {
    // The index is checked against the current groups, and an empty Ref tells the grid there is no
    // cell.
    if (index < 0 || index >= static_cast<int>(_listGroupData.size())) return {};
    const EquipmentGroupData& group = _listGroupData[static_cast<size_t>(index)];
    if (!group.Representative) return {};
    const auto cell = grid->NewItem<SlotEquipmentInventory>("SlotEquipmentInventory");
    // The amount leaves out the worn copy: three copies with one worn show as 2, with the worn
    // flag set.
    cell->SetData(group.Representative, group.SpareAmount(), group.IsAnyEquipped,
                  static_cast<int>(group.Representative->Id) == _selectedItemId);
    // Any listener from an earlier use of the cell must go, or one tap would run OnClickItem more
    // than once. The second run would find the popup open and close it again.
    cell->onClick.RemoveAllListeners();
    cell->onClick.AddListener(this, &LobbyHeroEquipmentInventoryView::OnClickItem);
    return cell->GetNode();
}

void LobbyHeroEquipmentInventoryView::OnClickItem(std::shared_ptr<ItemDataEquipment> data, Vec2 worldPos) {
    // Read before data is moved into the popup below.
    const int id = static_cast<int>(data->Id);
    if (id == _selectedItemId && PopupManager::IsOpened(ePopupType::EQUIPMENT_REPLACE)) {
        PopupManager::Hide(ePopupType::EQUIPMENT_REPLACE);
        return;
    }
    SetSelectedItemId(id);
    // Show can return nothing; the cell then stays selected without a popup.
    if (const auto popup = PopupManager::Show<PopupEquipmentReplace>()) {
        popup->SetData(std::move(data), worldPos, this);
    }
}

void LobbyHeroEquipmentInventoryView::OnClickDisassemble() {
    PopupManager::Show(ePopupType::EQUIPMENT_DISASSEMBLE);
}

}  // namespace game
