// What equipment and chips have in common: a stack with an id of its own, of which one unit can be worn.
#pragma once

#include "game/save/item_data.h"
#include "game/save/stat_publisher.h"

namespace game {

enum class eEquipmentType;

inline constexpr int kEquipmentTypeCount = 6;

class GearItemData : public CountedItemData {
public:
    eEquipmentType EquipmentType() const;
    int Rarity() const;
    /// The units that are not worn.
    int64_t AmountToDisplay() const { return Amount - (IsEquipped ? 1 : 0); }
    void SetEquipped(bool isEquipped) { IsEquipped = isEquipped; }

    int64_t Uid = 0;

    bool IsEquipped = false;
    StatMap DicEqStat;

protected:
    using CountedItemData::CountedItemData;
};

}  // namespace game
