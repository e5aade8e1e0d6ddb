// The amounts of every currency: gems, gold, energy, keys, stones and tokens. Grant and spend through ItemSystem.
#pragma once

#include <unordered_map>

#include "game/save/item_data.h"

namespace game {

class PlayerCurrency final : public IPlayerDataBase {
public:
    PlayerCurrency() : IPlayerDataBase(eUserData::Currency) {}

    void InitData() override;

    /// Null when the player never held the currency.
    std::shared_ptr<ItemDataCurrency> Get(eItem type) const;
    int64_t GetAmount(eItem type) const;
    bool Exists(eItem type) const { return _dicItem.contains(type); }
    ItemDataCurrency& CheckAndCreate(eItem type, int64_t amount);
    bool AddItem(eItem type, int64_t amount);
    bool UseItem(eItem type, int64_t amount);
    void AddListener(eItem type, auto* owner, auto method) { CheckAndCreate(type, 0).AddListener(owner, method); }
    void RemoveListener(eItem type, auto* owner, auto method) {
        if (const auto item = Get(type)) item->RemoveListener(owner, method);
    }
    /// Tops both dungeon keys up to their daily amount.
    void ResetDailyAmount();

    SharedList<ItemDataCurrency> Items;

    QS_FIELDS(Items)

private:
    std::unordered_map<eItem, std::shared_ptr<ItemDataCurrency>> _dicItem;
};

}  // namespace game
