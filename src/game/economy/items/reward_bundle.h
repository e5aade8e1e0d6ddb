// A set of items with their amounts: what a purchase, a battle or a mail has given. Adding a shop product adds its
// contents, so whoever receives a bundle never has to unpack it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game {

enum class eItem;
struct TItem;

struct ItemAmount {
    eItem type{};
    int64_t amount = 0;

    bool operator==(const ItemAmount&) const = default;
};

class RewardData {
public:
    RewardData(eItem type, int64_t amount);
    RewardData(const TItem* spec, int64_t amount) : _spec(spec), _amount(amount) {}

    /// Never null for the entries of a bundle.
    const TItem* Spec() const { return _spec; }
    eItem Type() const;
    int64_t Amount() const { return _amount; }
    void SetAmount(int64_t value) { _amount = value; }
    void AddAmount(int64_t value);
    void UseAmount(int64_t value) { _amount -= value; }

    /// For a select box in a shop card: the product's id.
    std::string SelectBoxKey;

private:
    const TItem* _spec;
    int64_t _amount;
};

class RewardBundle {
public:
    /// A stacking bundle keeps one entry for each stackable item.
    explicit RewardBundle(bool stacking = true) : _stacking(stacking) {}

    bool Empty() const { return rewards.empty(); }
    void Add(eItem type, int64_t amount);
    /// Removes up to that amount, from the first entries on.
    void Use(eItem type, int64_t amount);
    void SortByRarityDesc();

    std::vector<RewardData> rewards;

private:
    void Add(eItem type, int64_t amount, std::vector<eItem>& openProducts);
    bool AddContents(const TItem& product, int64_t amount, std::vector<eItem>& openProducts);

    bool _stacking;
};

namespace RewardBundleUtil {

/// From a table's parallel columns. Columns of different lengths are logged and give an empty bundle.
RewardBundle CreateRewardBundle(std::span<const eItem> itemTypes, std::span<const int> itemValues,
                                bool stacking = true);
RewardBundle MergeRewardBundles(std::span<const RewardBundle> bundles, bool stacking = true);
/// Pairs two columns up to the shorter one, leaving out NONE.
std::vector<ItemAmount> Pair(std::span<const eItem> itemTypes, std::span<const int> itemValues);

}  // namespace RewardBundleUtil
}  // namespace game
