/*
 * Picks the currency and price of gacha draws; both getters ask UseCurrencyA, so they agree for
 * the same multiplier and an unchanged balance.
 */
#include "game/gamedata/rows/shop_rows.h"

#include "game/economy/items/item_system.h"
#include "game/save/amount.h"

namespace game {

bool TGacha::UseCurrencyA(int multiplier) const {
    // Widened before multiplying so the product cannot overflow int.
    return ItemSystem::CanUse(currencyA, std::int64_t{currencyARequire} * multiplier);
}

eItem TGacha::GetActiveCurrency(int multiplier) const {
    return UseCurrencyA(multiplier) ? currencyA : currencyB;
}

int64_t TGacha::GetActiveCurrencyCost(int multiplier) const {
    return SaturatingMultiply(multiplier, UseCurrencyA(multiplier) ? currencyARequire : currencyBRequire);
}

}  // namespace game
