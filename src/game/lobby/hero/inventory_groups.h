// What both inventory grids of the hero tab do with the save's list: one cell per item id, led by the first instance
// of that id that is not worn, counting every copy, without the ids whose only copy is worn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/save/gear_item.h"

namespace game {

template <class Item>
struct InventoryGroup {
    std::shared_ptr<Item> Representative;
    int64_t TotalAmount = 0;
    bool IsAnyEquipped = false;

    /// What the cell shows: the worn copy is not spare.
    int64_t SpareAmount() const { return TotalAmount - (IsAnyEquipped ? 1 : 0); }
};

/// `isBefore` orders two representatives; ties keep the save's order.
template <class Item, class Less>
std::vector<InventoryGroup<Item>> BuildInventoryGroups(const std::vector<std::shared_ptr<Item>>& items,
                                                       std::optional<eEquipmentType> filter, Less isBefore) {
    std::vector<InventoryGroup<Item>> groups;
    std::map<eItem, size_t> groupOfId;
    for (const auto& item : items) {
        if (!item || (filter && item->EquipmentType() != *filter)) continue;
        const auto [found, isNew] = groupOfId.try_emplace(item->Id, groups.size());
        if (isNew) groups.push_back({.Representative = item});
        InventoryGroup<Item>& group = groups[found->second];
        // A cell stands for the spare copies, so it opens a piece that can still be worn.
        if (group.Representative->IsEquipped && !item->IsEquipped) group.Representative = item;
        group.TotalAmount += item->Amount;
        group.IsAnyEquipped = group.IsAnyEquipped || item->IsEquipped;
    }
    std::erase_if(groups, [](const InventoryGroup<Item>& group) { return group.SpareAmount() < 1; });
    std::ranges::stable_sort(groups, [&](const InventoryGroup<Item>& a, const InventoryGroup<Item>& b) {
        return isBefore(*a.Representative, *b.Representative);
    });
    return groups;
}

}  // namespace game
