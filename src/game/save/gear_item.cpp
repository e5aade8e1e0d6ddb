/*
 * Reads an item's equipment type and rarity from its row, with 0 standing in when it has none.
 */
#include "game/save/gear_item.h"

#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"

namespace game {

eEquipmentType GearItemData::EquipmentType() const {
    return static_cast<eEquipmentType>(SpecItem() ? SpecItem()->arg_a : 0);
}

int GearItemData::Rarity() const {
    return SpecItem() ? SpecItem()->rarity : 0;
}

}  // namespace game
