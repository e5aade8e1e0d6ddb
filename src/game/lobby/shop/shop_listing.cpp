/*
 * Filters the shop table by category and by the player's progress, then sorts what is left. The
 * results point into the table itself, so no row is copied and the list is computed afresh on each
 * call.
 */
#include "game/lobby/shop/shop_listing.h"

#include <algorithm>

#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

// The order of declaration is the order on screen, because the sort compares these values.
enum class SortGroup { Ad, Free, Paid, SoldOut };

SortGroup GetSortGroup(const TShop* row) {
    // Tested first, so that a sold-out ad or gift goes to the end instead of leading the list.
    if (ShopManager::IsSoldOutAny(row->Id)) return SortGroup::SoldOut;
    if (ShopManager::IsAdShop(row->Id)) return SortGroup::Ad;
    return ShopManager::IsFreeShop(row->Id) ? SortGroup::Free : SortGroup::Paid;
}

}  // namespace

std::vector<const TShop*> ListShopRows(eShopCategory category) {
    std::vector<const TShop*> rows;
    for (const TShop& row : Facade::Spec()->TShop().All()) {
        if (row.Category == category && ShopManager::IsConditionMet(row.Id) && ShopManager::IsPrePurchaseDone(row.Id) &&
            !ShopManager::IsSoldOut(row.Id)) {
            rows.push_back(&row);
        }
    }
    std::ranges::stable_sort(rows, {}, &TShop::sortOrder);
    return rows;
}

std::vector<const TShop*> ListShopRowsByOffer(eShopCategory category) {
    std::vector<const TShop*> rows = ListShopRows(category);
    // Being stable, this keeps the sort order inside each group: a paid row with 1, an ad with 5
    // and an ad with 3 come out as ad 3, ad 5, paid 1.
    std::ranges::stable_sort(rows, {}, GetSortGroup);
    return rows;
}

}  // namespace game
