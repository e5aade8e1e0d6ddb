/*
 * Fills a grid with the player's chips, grouped by id, and opens the chip popup for the cell that
 * is tapped. Init rebuilds the groups from the save, and the grid then asks OnGetItemByRowColumn
 * for each cell by its index into that list. The selection is kept as an item id, not an index, so
 * it survives a rebuild that moves the cells. Call Init or InitData again after the save's chips
 * change, since the groups are a snapshot.
 */
#include "game/lobby/hero/lobby_hero_chip_inventory_view.h"

#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "game/gamedata/lobby_enums.h"
#include "game/lobby/hero/equipment/popup_chip_info.h"
#include "game/lobby/hero/slot_chip_inventory.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {
namespace {}  // namespace

// Ids settle equal rarities, lower first. Each group has its own id, so no two cells tie.
bool LobbyHeroChipInventoryView::CompareGroupData(const ItemDataChip& a, const ItemDataChip& b) {
    if (a.Rarity() != b.Rarity()) return a.Rarity() > b.Rarity();
    return static_cast<int>(a.Id) < static_cast<int>(b.Id);
}

std::vector<LobbyHeroChipInventoryView::ChipGroupData> LobbyHeroChipInventoryView::BuildGroups(
    const std::vector<std::shared_ptr<ItemDataChip>>& items, std::optional<eEquipmentType> filter) {
    return BuildInventoryGroups(items, filter, &CompareGroupData);
}

QS_COMPONENT(LobbyHeroChipInventoryView);

void LobbyHeroChipInventoryView::Bind(engine::Binder& binder) {
    binder.Link("grid", grid);
    binder.Handler("OnClickAutoMerge", &LobbyHeroChipInventoryView::OnClickAutoMerge);
}

void LobbyHeroChipInventoryView::Awake() {
    grid->SetProvider([this](int index) { return OnGetItemByRowColumn(index); });
    grid->SetItemCount(0);
}

void LobbyHeroChipInventoryView::Init(std::optional<eEquipmentType> filterType) {
    // The flag is needed because _filterType starts out empty: a first Init without a filter would
    // otherwise look like no change and not reset the scroll.
    const bool reset = !_isFilterInitialized || filterType != _filterType;
    _isFilterInitialized = true;
    _filterType = filterType;
    InitData(reset);
    UpdateView();
}

void LobbyHeroChipInventoryView::InitData(bool resetScrollPos) {
    // The list is replaced before the count is set, so the grid's indexes match the new groups.
    _listGroupData = BuildGroups(PDManager::Data().Chip->Items, _filterType);
    grid->SetItemCount(static_cast<int>(_listGroupData.size()), resetScrollPos);
}

void LobbyHeroChipInventoryView::UpdateView() {
    grid->RefreshShownItems();
}

void LobbyHeroChipInventoryView::SetSelectedChipId(int chipId) {
    _selectedChipId = chipId;
    UpdateView();
}

void LobbyHeroChipInventoryView::ClearSelectedChipId() {
    // -1 stands for no selection, as in the field's initial value.
    SetSelectedChipId(-1);
}

Ref<Node> LobbyHeroChipInventoryView::OnGetItemByRowColumn(int index) {
    if (index < 0 || index >= static_cast<int>(_listGroupData.size())) return {};
    const ChipGroupData& group = _listGroupData[static_cast<size_t>(index)];
    if (!group.Representative) return {};
    const auto cell = grid->NewItem<SlotChipInventory>("SlotChipInventory");
    cell->SetData(group.Representative, group.SpareAmount(), group.IsAnyEquipped,
                  static_cast<int>(group.Representative->Id) == _selectedChipId);
    // Cleared first, so a cell that comes back with a listener doesn't report one tap twice.
    cell->onClick.RemoveAllListeners();
    cell->onClick.AddListener(this, &LobbyHeroChipInventoryView::OnClickItem);
    return cell->GetNode();
}

void LobbyHeroChipInventoryView::OnClickItem(std::shared_ptr<ItemDataChip> data, Vec2 worldPos) {
    const int id = static_cast<int>(data->Id);
    // Both conditions matter: tapping the selected cell closes an open popup, but if the popup was
    // closed some other way, the same tap opens it again.
    if (id == _selectedChipId && PopupManager::IsOpened(ePopupType::CHIP_INFO)) {
        PopupManager::Hide(ePopupType::CHIP_INFO);
        return;
    }
    // Redraws the cells in view, which moves the highlight before the popup opens.
    SetSelectedChipId(id);
    if (const auto popup = PopupManager::Show<PopupChipInfo>()) popup->SetData(std::move(data), worldPos, this);
}

void LobbyHeroChipInventoryView::OnClickAutoMerge() {
    // The merge popup opens only if there is something to merge; otherwise a toast says so.
    if (PDManager::Data().Chip->HasMergeable()) {
        PopupManager::Show(ePopupType::CHIP_AUTO_MERGE);
    } else {
        ToastManager::ShowKey("PopupToast_Chip_No_Mergeable");
    }
}

}  // namespace game
