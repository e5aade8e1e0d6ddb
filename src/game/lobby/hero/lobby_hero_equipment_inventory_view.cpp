#include "game/lobby/hero/lobby_hero_equipment_inventory_view.h"

#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

QS_COMPONENT(LobbyHeroEquipmentInventoryView);

// TODO: the grid, its groups and the clicks.
void LobbyHeroEquipmentInventoryView::Bind(engine::Binder& /*binder*/) {}

void LobbyHeroEquipmentInventoryView::Awake() {}

void LobbyHeroEquipmentInventoryView::Init(std::optional<eEquipmentType> filterType) {
    _isFilterInitialized = true;
    _filterType = filterType;
}

void LobbyHeroEquipmentInventoryView::InitData(bool /*resetScrollPos*/) {}

void LobbyHeroEquipmentInventoryView::UpdateView() {}

void LobbyHeroEquipmentInventoryView::SetSelectedItemId(int id) {
    _selectedItemId = id;
}

void LobbyHeroEquipmentInventoryView::ClearSelectedItemId() {
    _selectedItemId = -1;
}

}  // namespace game
