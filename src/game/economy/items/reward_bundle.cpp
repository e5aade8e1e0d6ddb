/*
 * Collects items into entries and replaces a shop product by its contents, also when products are
 * nested. The public `Add` starts an empty list of open products; the private one and
 * `AddContents` then call each other and pass that list along, which stops a product from being
 * opened inside itself. The helpers build their bundles through the same `Add`, so table columns
 * and merged bundles are opened and stacked alike.
 */
#include "game/economy/items/reward_bundle.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"

namespace game {

using framework::kiv;

RewardData::RewardData(eItem type, int64_t amount) : RewardData(SpecExtension::Get(type), amount) {}

eItem RewardData::Type() const {
    return _spec ? _spec->Type : eItem::NONE;
}

void RewardData::AddAmount(int64_t value) {
    Accumulate(_amount, value);
}

void RewardBundle::Add(eItem type, int64_t amount) {
    std::vector<eItem> openProducts;
    Add(type, amount, openProducts);
}

void RewardBundle::Add(eItem type, int64_t amount, std::vector<eItem>& openProducts) {
    if (type == eItem::NONE) return;
    const TItem* spec = SpecExtension::Get(type);
    if (!spec) return kiv::LogError(base::Format("[RewardBundle] {0} has no item row and is left out.", type));
    // A product that yields no contents isn't lost: it goes on below and becomes an entry itself.
    if (spec->main_type == eItemMainType::SHOP && AddContents(*spec, amount, openProducts)) return;

    kiv::Log(base::Format("Add: type:{0}, amount:{1}, stacking:{2}, specItem:{3}", type, amount, _stacking,
                          spec->type_string));
    const auto entry = std::ranges::find(rewards, type, &RewardData::Type);
    // Without stacking, or for an item that doesn't stack, a repeated type gets another entry,
    // which is why `Use` may have to search more than once.
    if (_stacking && spec->stack_type == eItemStackType::STACK && entry != rewards.end()) {
        entry->AddAmount(amount);
    } else {
        rewards.emplace_back(spec, amount);
    }
}

bool RewardBundle::AddContents(const TItem& product, int64_t amount, std::vector<eItem>& openProducts) {
    bool isAnyAdded = false;
    // The list holds the path of products being opened, not all seen so far. Taking the product
    // off at the end lets it appear again beside itself, just not within itself.
    openProducts.push_back(product.Type);
    for (const ItemAmount& content : ShopManager::GetReward(product.type_string)) {
        if (Contains(openProducts, content.type)) {
            // A product that lists itself directly is skipped without a log entry.
            if (content.type != product.Type)
                kiv::LogError(base::Format("[RewardBundle] {0} contains itself.", content.type));
            continue;
        }
        // Three packs of 200 give 600.
        Add(content.type, SaturatingMultiply(amount, content.amount), openProducts);
        isAnyAdded = true;
    }
    openProducts.pop_back();
    return isAnyAdded;
}

// With two entries of 5, using 7 erases the first and leaves 3 in the second. A pass that doesn't
// erase its entry leaves no amount to take, so the loop ends.
void RewardBundle::Use(eItem type, int64_t amount) {
    do {
        const auto entry = std::ranges::find(rewards, type, &RewardData::Type);
        if (entry == rewards.end()) return;
        const int64_t taken = std::max<int64_t>(0, std::min(amount, entry->Amount()));
        entry->UseAmount(taken);
        if (entry->Amount() <= 0) rewards.erase(entry);
        amount -= taken;
    } while (amount > 0);
}

void RewardBundle::SortByRarityDesc() {
    // Stable, so items of equal rarity keep the order they had.
    std::ranges::stable_sort(rewards, std::greater(), [](const RewardData& reward) { return reward.Spec()->rarity; });
}

namespace RewardBundleUtil {

RewardBundle CreateRewardBundle(std::span<const eItem> itemTypes, std::span<const int> itemValues, bool stacking) {
    RewardBundle bundle(stacking);
    if (itemTypes.size() != itemValues.size()) {
        kiv::LogError(
            base::Format("[RewardBundleUtil] Array length mismatch. itemTypes.Length: {0}, itemValues.Length: {1}",
                         itemTypes.size(), itemValues.size()));
        return bundle;
    }
    for (const auto& [type, amount] : Pair(itemTypes, itemValues)) bundle.Add(type, amount);
    return bundle;
}

RewardBundle MergeRewardBundles(std::span<const RewardBundle> bundles, bool stacking) {
    RewardBundle merged(stacking);
    for (const RewardBundle& bundle : bundles) {
        // Only type and amount go over; a `SelectBoxKey` stays behind.
        for (const RewardData& reward : bundle.rewards) merged.Add(reward.Type(), reward.Amount());
    }
    return merged;
}

std::vector<ItemAmount> Pair(std::span<const eItem> itemTypes, std::span<const int> itemValues) {
    std::vector<ItemAmount> pairs;
    for (size_t i = 0; i < std::min(itemTypes.size(), itemValues.size()); ++i) {
        if (itemTypes[i] != eItem::NONE) pairs.push_back({itemTypes[i], itemValues[i]});
    }
    return pairs;
}

}  // namespace RewardBundleUtil

}  // namespace game
