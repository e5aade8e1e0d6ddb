// The equipment the player owns, one cell per kind, best first, without those whose only piece is worn.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/lobby/hero/inventory_groups.h"
#include "game/prelude.h"

namespace engine {
class GridView;
}

namespace game {

class ItemDataEquipment;

class LobbyHeroEquipmentInventoryView final : public engine::Component {
public:
    using EquipmentGroupData = InventoryGroup<ItemDataEquipment>;

    /// The cells of the save's instances, of one slot or of all, in the order in which the grid shows them.
    static std::vector<EquipmentGroupData> BuildGroups(const std::vector<std::shared_ptr<ItemDataEquipment>>& items,
                                                       std::optional<eEquipmentType> filter);
    static bool CompareGroupData(const ItemDataEquipment& a, const ItemDataEquipment& b);

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    /// Rebuilds the cells; the grid returns to its start only when the filter changes.
    void Init(std::optional<eEquipmentType> filterType);
    void InitData(bool resetScrollPos);
    /// Redraws the cells in view.
    void UpdateView();
    void SetSelectedItemId(int itemId);
    void ClearSelectedItemId();

    const std::vector<EquipmentGroupData>& Groups() const { return _listGroupData; }
    int SelectedItemId() const { return _selectedItemId; }

private:
    Ref<Node> OnGetItemByRowColumn(int index);
    void OnClickItem(std::shared_ptr<ItemDataEquipment> data, Vec2 worldPos);
    void OnClickDisassemble();

    Ref<engine::GridView> grid;
    std::vector<EquipmentGroupData> _listGroupData;
    std::optional<eEquipmentType> _filterType;
    int _selectedItemId = -1;
    bool _isFilterInitialized = false;
};

}  // namespace game
