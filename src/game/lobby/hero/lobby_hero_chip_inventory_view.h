// The chips the player owns, one cell per kind, rarest first, without those whose only copy is worn.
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

class ItemDataChip;

class LobbyHeroChipInventoryView final : public engine::Component {
public:
    using ChipGroupData = InventoryGroup<ItemDataChip>;

    /// The cells of the save's instances, of one slot or of all, in the order in which the grid shows them.
    static std::vector<ChipGroupData> BuildGroups(const std::vector<std::shared_ptr<ItemDataChip>>& items,
                                                  std::optional<eEquipmentType> filter);
    static bool CompareGroupData(const ItemDataChip& a, const ItemDataChip& b);

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    /// Rebuilds the cells; the grid returns to its start only when the filter changes.
    void Init(std::optional<eEquipmentType> filterType);
    void InitData(bool resetScrollPos);
    /// Redraws the cells in view.
    void UpdateView();
    void SetSelectedChipId(int chipId);
    void ClearSelectedChipId();

    const std::vector<ChipGroupData>& Groups() const { return _listGroupData; }
    int SelectedChipId() const { return _selectedChipId; }

private:
    Ref<Node> OnGetItemByRowColumn(int index);
    void OnClickItem(std::shared_ptr<ItemDataChip> data, Vec2 worldPos);
    void OnClickAutoMerge();

    Ref<engine::GridView> grid;
    std::vector<ChipGroupData> _listGroupData;
    std::optional<eEquipmentType> _filterType;
    int _selectedChipId = -1;
    bool _isFilterInitialized = false;
};

}  // namespace game
