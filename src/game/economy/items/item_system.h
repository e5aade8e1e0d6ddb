// The one door through which items are granted, spent and counted. It finds the save part for each family of items,
// opens boxes, and tells the badges and the analytics. `at` says where an item moved and `atDetail` refines that.
#pragma once

#include <string_view>

#include "game/economy/items/reward_bundle.h"
#include "game/save/item_data.h"
#include "game/save/registered_manager.h"

namespace game {

class ItemSystem final : public RegisteredManager<ItemSystem> {
public:
    /// The bundle, if any, collects what the player ends up with.
    static void Add(eItem type, int64_t count, std::string_view at, std::string_view atDetail,
                    RewardBundle* rewardBundle = nullptr, bool isNoRedDotUpdate = false);
    /// Grants them all, in order, and returns what the player ends up with.
    static RewardBundle AddAll(std::span<const ItemAmount> items, std::string_view at, std::string_view atDetail);
    /// Spends a currency. A count below 1 is refused.
    static bool Use(eItem type, int64_t count, std::string_view at, std::string_view atDetail,
                    RewardBundle* rewardBundle = nullptr, bool isNoRedDotUpdate = false);
    static bool CanUse(eItem type, int64_t count);
    static bool CanUse(const TItem& spec, int64_t count);

    /// Currencies and profile items only; null without a record.
    static std::shared_ptr<IItemData> Get(eItem type);
    static std::shared_ptr<IItemData> Get(const TItem& spec);
    /// The same records' amount; 0 without one.
    static int64_t GetAmount(eItem type);
    static void AddListener(eItem type, auto* owner, auto method) {
        if (const auto item = GetForListening(type)) item->AddListener(owner, method);
    }
    static void RemoveListener(eItem type, auto* owner, auto method) {
        if (const auto item = Get(type)) item->RemoveListener(owner, method);
    }

    /// Opens the reward popup, unless the bundle is empty.
    static void ShowReward(const RewardBundle& rewardBundle);

private:
    static std::shared_ptr<IItemData> GetForListening(eItem type);
};

}  // namespace game
