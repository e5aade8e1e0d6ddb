// The records in which the player holds items, and the common view that item cells show them through.
#pragma once

#include <optional>

#include "game/save/save_part.h"

namespace game {

struct TItem;

class IItemData {
public:
    virtual ~IItemData() = default;

    /// Null when the item has no row.
    const TItem* SpecItem() const;
    void AddListener(auto* owner, auto method) { OnUpdateProperty.AddListener(owner, method); }
    void RemoveListener(auto* owner, auto method) { OnUpdateProperty.RemoveListener(owner, method); }

    eItem Id{};
    int64_t Amount = 0;
    engine::Event<> OnUpdateProperty;

private:
    mutable const TItem* _specItem = nullptr;
};

/// An amount with the totals of everything that was ever added to it and taken from it.
class CountedItemData : public IItemData {
public:
    bool Add(int64_t value);
    /// Refuses more than is held, and negative amounts.
    bool Use(int64_t value);

    int64_t AccAdd = 0;
    int64_t AccUse = 0;

protected:
    CountedItemData(std::optional<eUserData> savedIn, eItem id, int64_t amount);

private:
    void OnAmountChanged();

    std::optional<eUserData> _savedIn;
};

class ItemDataCurrency final : public CountedItemData {
public:
    explicit ItemDataCurrency(eItem id = {}, int64_t amount = 0) : CountedItemData(eUserData::Currency, id, amount) {}

    QS_FIELDS(AccAdd, AccUse, Id, Amount)
};

/// Any other reward as a cell shows it. It is never saved.
class ItemDataConsumable final : public CountedItemData {
public:
    explicit ItemDataConsumable(eItem id = {}, int64_t amount = 0) : CountedItemData(std::nullopt, id, amount) {}

    std::string SelectBoxKey;
};

}  // namespace game
