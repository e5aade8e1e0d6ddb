#include "game/lobby/hero/lobby_hero_chip_inventory_view.h"

#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

QS_COMPONENT(LobbyHeroChipInventoryView);

// TODO: the grid, its groups and the clicks.
void LobbyHeroChipInventoryView::Bind(engine::Binder& /*binder*/) {}

void LobbyHeroChipInventoryView::Awake() {}

void LobbyHeroChipInventoryView::Init(std::optional<eEquipmentType> filterType) {
    _isFilterInitialized = true;
    _filterType = filterType;
}

void LobbyHeroChipInventoryView::InitData(bool /*resetScrollPos*/) {}

void LobbyHeroChipInventoryView::UpdateView() {}

void LobbyHeroChipInventoryView::SetSelectedChipId(int id) {
    _selectedChipId = id;
}

void LobbyHeroChipInventoryView::ClearSelectedChipId() {
    _selectedChipId = -1;
}

}  // namespace game
