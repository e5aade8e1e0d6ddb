// What the player has bought: the counts that the shop's limits read, the money spent, and the store orders that are
// under way or were granted lately.
#pragma once

#include "game/save/save_part.h"

namespace game {

enum class eShopCategory;

struct ShopItemData {
    std::string ShopId;
    int PurchaseCount = 0;
    int DailyPurchaseCount = 0;
    int WeeklyPurchaseCount = 0;
    int MonthlyPurchaseCount = 0;

    QS_FIELDS(ShopId, PurchaseCount, DailyPurchaseCount, WeeklyPurchaseCount, MonthlyPurchaseCount)
};

/// A store purchase that was started and has not been completed.
struct LastPurchaseData {
    std::string ProductId;
    std::string ShopId;

    QS_FIELDS(ProductId, ShopId)
};

class PlayerShop final : public IPlayerDataBase {
public:
    PlayerShop() : IPlayerDataBase(eUserData::Shop) {}

    void InitData() override { MigratePayAmountToCents(); }

    int GetPurchaseCount(std::string_view shopId) const { return Counter(shopId, &ShopItemData::PurchaseCount); }
    int GetDailyPurchaseCount(std::string_view shopId) const;
    int GetWeeklyPurchaseCount(std::string_view shopId) const;
    int GetMonthlyPurchaseCount(std::string_view shopId) const;
    void OnPurchase(std::string_view shopId);
    void ResetDailyPurchaseCount() { ResetCounter(&ShopItemData::DailyPurchaseCount); }
    void ResetWeeklyPurchaseCount() { ResetCounter(&ShopItemData::WeeklyPurchaseCount); }
    void ResetMonthlyPurchaseCount() { ResetCounter(&ShopItemData::MonthlyPurchaseCount); }
    /// Clears the all-time count too.
    void ResetPurchaseCountByCategory(eShopCategory category);

    void AddPayCount(std::string_view shopId);
    double PayAmountUsd() const { return static_cast<double>(PayAmountCents) / 100; }
    /// The price as it was written in the table: 4.99f gives 4.99.
    static double ToExactDouble(float usd);
    static int64_t ToCents(float usd);
    bool HasUnclaimedFirstPayGift() const { return PayCount >= 1 && !FirstPayRewarded; }
    void SetFirstPayRewarded();

    /// Empty without an open purchase of the product.
    std::string GetLastPurchaseShopId(std::string_view productId) const;
    void SetLastPurchaseShopId(std::string_view productId, std::string_view shopId);
    void DeleteLastPurchaseShopId(std::string_view productId);
    bool IsOrderGranted(std::string_view orderId) const;
    void MarkOrderGranted(std::string orderId);

    bool IsStagePackageShown(int stageCondition) const { return ShownStagePackageStage >= stageCondition; }
    void MarkStagePackageShown(int stageCondition);

    int PayCount = 0;
    double PayAmount = 0;  ///< Dollars, in older saves.
    int64_t PayAmountCents = 0;
    bool FirstPayRewarded = false;
    std::vector<ShopItemData> Items;
    std::vector<LastPurchaseData> LastPurchases;
    int ShownStagePackageStage = 0;
    std::vector<std::string> GrantedOrderIds;  ///< The latest ones, oldest first.

    QS_FIELDS(PayCount, PayAmount, PayAmountCents, FirstPayRewarded, Items, LastPurchases, ShownStagePackageStage,
              GrantedOrderIds)

private:
    int Counter(std::string_view shopId, int ShopItemData::* counter) const;
    void ResetCounter(int ShopItemData::* counter);
    void MigratePayAmountToCents();
};

}  // namespace game
