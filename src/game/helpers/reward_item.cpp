/*
 * Picks the record class by the item's main type and fills it from the reward. Chips and equipment
 * take no amount, so a reward of three chips still gives one record.
 */
#include "game/helpers/reward_item.h"

#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/player_chip.h"
#include "game/save/player_equipment.h"

namespace game {

std::shared_ptr<IItemData> MakeItemData(const RewardData& rewardData) {
    constexpr int64_t kNoUid = 0;
    const eItem type = rewardData.Type();
    switch (rewardData.Spec()->main_type) {
        case eItemMainType::CHIP: return std::make_shared<ItemDataChip>(type, kNoUid);
        case eItemMainType::EQUIPMENT: return std::make_shared<ItemDataEquipment>(type, kNoUid);
        case eItemMainType::CURRENCY: return std::make_shared<ItemDataCurrency>(type, rewardData.Amount());
        default: break;
    }
    // Whatever has no case above is shown as a consumable, the one kind that carries the select
    // box key.
    auto consumable = std::make_shared<ItemDataConsumable>(type, rewardData.Amount());
    consumable->SelectBoxKey = rewardData.SelectBoxKey;
    return consumable;
}

}  // namespace game
