// The rules of the shop table, for every place that sells something: what a row gives and costs, whether it can be
// bought now, and the purchases that are free, priced in a currency or paid with an ad. Real money is IAPManager's.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/enum.h"
#include "game/economy/items/reward_bundle.h"
#include "game/save/registered_manager.h"

namespace game {

/// NO_SPEC also stands for a row that is too broken to sell. DAILY_SOLD_OUT covers the week and the month too.
QS_ENUM(eShopPurchaseResult,
    OK, NO_SPEC, WRONG_PURCHASE_TYPE, PRE_PURCHASE_NEEDED, SOLD_OUT, DAILY_SOLD_OUT, NOT_ENOUGH_CURRENCY,
    SELECT_NEEDED);

class ShopManager final : public RegisteredManager<ShopManager> {
public:
    /// None when nothing was bought.
    using Receipt = std::optional<RewardBundle>;

    static std::vector<ItemAmount> GetReward(std::string_view shopId);
    /// NONE and 0 without a price.
    static ItemAmount GetConsume(std::string_view shopId);
    static bool IsCashShop(std::string_view shopId);
    static bool IsAdShop(std::string_view shopId);
    static bool IsFreeShop(std::string_view shopId);
    /// Whether the row sells a privilege.
    static bool IsSpecialShop(std::string_view shopId);

    /// Screens hide a row by this; the purchase itself does not ask.
    static bool IsConditionMet(std::string_view shopId);
    static bool IsPrePurchaseDone(std::string_view shopId);
    static int GetPurchaseCount(std::string_view shopId);
    static int GetDailyPurchaseCount(std::string_view shopId);
    static int GetWeeklyPurchaseCount(std::string_view shopId);
    static int GetMonthlyPurchaseCount(std::string_view shopId);
    /// By `allCount` alone.
    static bool IsSoldOut(std::string_view shopId);
    static bool IsLimitSoldOut(std::string_view shopId);
    static bool IsDailySoldOut(std::string_view shopId);
    static bool IsWeeklySoldOut(std::string_view shopId);
    static bool IsMonthlySoldOut(std::string_view shopId);
    static bool IsSoldOutAny(std::string_view shopId);
    static eShopPurchaseResult CheckCanPurchase(std::string_view shopId);
    static bool CanPurchase(std::string_view shopId) { return CheckCanPurchase(shopId) == eShopPurchaseResult::OK; }

    static Receipt Purchase(std::string_view shopId, RewardBundle rewardBundle = RewardBundle());
    static void PurchaseWithAd(std::string_view shopId, std::function<void(Receipt)> onComplete);
    /// Grants a row that has been paid for in the store. No rule is applied again.
    static Receipt PurchaseWithIap(std::string_view shopId, RewardBundle rewardBundle = RewardBundle());

private:
    /// A row with its item names parsed.
    struct Product {
        std::vector<ItemAmount> rewards;
        ItemAmount cost;
        bool isSellable = false;
    };

    void OnInitialize() override { BuildCache(); }
    void OnDispose() override { _products.clear(); }
    void BuildCache();
    static const Product* FindProduct(std::string_view shopId);

    std::map<std::string, Product, std::less<>> _products;
};

}  // namespace game
