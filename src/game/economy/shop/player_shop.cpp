/*
 * Keeps the player's purchase record in short lists that are searched by id. The counters of a row
 * share one entry, read through Counter with a member pointer and raised together by OnPurchase.
 * Money spent is summed in whole cents, and InitData first converts a dollar total from an older
 * save. The methods that change the record after loading request the save themselves.
 */
#include "game/economy/shop/player_shop.h"

#include "base/format.h"
#include "base/strings.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"

namespace game {
namespace {

// An int, so multiplying it with a double price stays in double until the result is rounded.
constexpr int kCentsPerDollar = 100;
/// The store only ever delivers an order again while it is unconfirmed, so old ones need not be remembered.
constexpr size_t kRememberedOrderCount = 100;

}  // namespace

void PlayerShop::MigratePayAmountToCents() {
    // A cent total that is already there wins, so the conversion cannot overwrite newer payments.
    if (PayAmountCents != 0 || PayAmount <= 0) return;
    // The exchange zeroes the dollars as they are read, so the same amount is not converted twice.
    PayAmountCents = base::SaturateCast<int64_t>(std::round(std::exchange(PayAmount, 0) * kCentsPerDollar));
}

// A row that was never bought has no entry and counts as 0.
int PlayerShop::Counter(std::string_view shopId, int ShopItemData::* counter) const {
    const ShopItemData* item = FindBy(Items, &ShopItemData::ShopId, shopId);
    return item ? item->*counter : 0;
}

int PlayerShop::GetDailyPurchaseCount(std::string_view shopId) const {
    return Counter(shopId, &ShopItemData::DailyPurchaseCount);
}

int PlayerShop::GetWeeklyPurchaseCount(std::string_view shopId) const {
    return Counter(shopId, &ShopItemData::WeeklyPurchaseCount);
}

int PlayerShop::GetMonthlyPurchaseCount(std::string_view shopId) const {
    return Counter(shopId, &ShopItemData::MonthlyPurchaseCount);
}

void PlayerShop::OnPurchase(std::string_view shopId) {
    ShopItemData* item = FindBy(Items, &ShopItemData::ShopId, shopId);
    // The first purchase creates the entry with all counters at 0, and the increments below then
    // make them 1.
    if (!item) item = &Items.emplace_back(std::string(shopId));
    ++item->PurchaseCount;
    ++item->DailyPurchaseCount;
    ++item->WeeklyPurchaseCount;
    ++item->MonthlyPurchaseCount;
    RequestSave();
}

void PlayerShop::ResetCounter(int ShopItemData::* counter) {
    for (ShopItemData& item : Items) item.*counter = 0;
    RequestSave();
}

void PlayerShop::ResetPurchaseCountByCategory(eShopCategory category) {
    for (ShopItemData& item : Items) {
        const TShop* spec = Facade::Spec()->TShop().Get(item.ShopId);
        if (!spec || spec->Category != category) continue;
        // Assigning a fresh entry keeps the id and returns the other fields to their defaults.
        item = {item.ShopId};
        RequestSave();
    }
}

void PlayerShop::AddPayCount(std::string_view shopId) {
    ++PayCount;
    const TShop* spec = Facade::Spec()->TShop().Get(shopId);
    // PayCount rises even when the row or its product data is not found; only the amount is then
    // left out.
    if (spec && spec->ProductIdToData) Accumulate(PayAmountCents, ToCents(spec->ProductIdToData->Price));
    RequestSave();
}

double PlayerShop::ToExactDouble(float usd) {
    // Widening 4.99f directly gives about 4.98999977, so the value goes through its decimal text.
    // If the text does not parse, the widened float is used.
    return base::ParseDouble(base::ToString(usd)).value_or(usd);
}

int64_t PlayerShop::ToCents(float usd) {
    // Rounding matters: 19.99 * 100 is slightly below 1999 in double, and truncation would give
    // 1998.
    return base::SaturateCast<int64_t>(std::round(ToExactDouble(usd) * kCentsPerDollar));
}

void PlayerShop::SetFirstPayRewarded() {
    if (!std::exchange(FirstPayRewarded, true)) RequestSave();
}

std::string PlayerShop::GetLastPurchaseShopId(std::string_view productId) const {
    const LastPurchaseData* open = FindBy(LastPurchases, &LastPurchaseData::ProductId, productId);
    return open ? open->ShopId : std::string();
}

void PlayerShop::SetLastPurchaseShopId(std::string_view productId, std::string_view shopId) {
    LastPurchaseData* open = FindBy(LastPurchases, &LastPurchaseData::ProductId, productId);
    // At most one entry exists per product. Naming another row for it overwrites the entry, and
    // naming the same row saves nothing.
    if (open && open->ShopId == shopId) return;
    (open ? *open : LastPurchases.emplace_back(std::string(productId))).ShopId = shopId;
    RequestSave();
}

void PlayerShop::DeleteLastPurchaseShopId(std::string_view productId) {
    if (std::erase_if(LastPurchases, [&](const auto& open) { return open.ProductId == productId; }) > 0) RequestSave();
}

bool PlayerShop::IsOrderGranted(std::string_view orderId) const {
    return Contains(GrantedOrderIds, orderId);
}

void PlayerShop::MarkOrderGranted(std::string orderId) {
    GrantedOrderIds.push_back(std::move(orderId));
    // One is added and one dropped, so the 101st order pushes out the oldest.
    if (GrantedOrderIds.size() > kRememberedOrderCount) GrantedOrderIds.erase(GrantedOrderIds.begin());
    RequestSave();
}

void PlayerShop::MarkStagePackageShown(int stageCondition) {
    if (IsStagePackageShown(stageCondition)) return;
    // Only the highest stage is kept: after 30 has been shown, 10 and 20 count as shown too.
    ShownStagePackageStage = stageCondition;
    RequestSave();
}

}  // namespace game
