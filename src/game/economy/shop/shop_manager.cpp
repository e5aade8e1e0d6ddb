/*
 * Turns shop rows into parsed products once and answers the selling questions from those and the
 * player's purchase record. BuildCache fills _products, and the static queries combine a cached
 * product with its raw row. CheckCanPurchase joins the rules into one result, which Purchase and
 * PurchaseWithAd must get as OK before anything is granted. All three ways of buying end in
 * GrantReward, which adds the items and counts the purchase. PurchaseWithIap skips the rules,
 * because the money has already been taken.
 */
#include "game/economy/shop/shop_manager.h"

#include "base/format.h"
#include "base/strings.h"
#include "framework/utils/kiv.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/items/select_box.h"
#include "game/economy/offers/player_offer.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"

namespace game {

using framework::kiv;

namespace {

// Passed along with the shop id whenever this code adds, uses or claims items.
constexpr std::string_view kAt = "shop";

const TShop* FindSpec(std::string_view shopId) {
    return Facade::Spec()->TShop().Get(shopId);
}

/// Neither the store nor an ad pays for it.
bool IsPaidInGame(const TShop& spec) {
    // True for free rows as well as for rows priced in a currency; IsPrice tells the two apart.
    return spec.ProductId.empty() && !spec.isAd;
}

// An amount below 1 is no price, so a row with a cost item and amount 0 counts as free.
bool IsPrice(ItemAmount cost) {
    return cost.type != eItem::NONE && cost.amount >= 1;
}

/// NONE for an empty name, and, with a log line, for one that names no item with a row.
eItem TryParseItem(std::string_view typeString, std::string_view shopId) {
    if (typeString.empty()) return eItem::NONE;
    const eItem type = base::ParseEnum<eItem>(typeString).value_or(eItem::NONE);
    // A name can be a valid enum value and still have no item row, so both are checked.
    if (type != eItem::NONE && SpecExtension::Get(type)) return type;
    kiv::LogError(base::Format("[ShopManager] 알 수 없는 아이템 type_string: {0} (shopId:{1})", typeString, shopId));
    return eItem::NONE;
}

// Compares a count with the limit column that the member pointer selects. A limit below 1 means
// unlimited; with a limit of 3, a count of 2 passes and 3 is refused. An unknown row counts as
// reached, so it cannot be sold.
bool IsLimitReached(std::string_view shopId, int TShop::* limit, int count) {
    const TShop* spec = FindSpec(shopId);
    return !spec || (spec->*limit >= 1 && count >= spec->*limit);
}

// Returning nullopt_t lets a caller log and give back an empty Receipt in one statement.
std::nullopt_t Refuse(std::string_view format, const auto&... args) {
    kiv::LogError(base::Format(format, args...));
    return std::nullopt;
}

// The same text names the placement when the ad is shown and when its reward is reported, so the
// two can be matched.
std::string AdPlacement(std::string_view shopId) {
    return base::Format("shop_{0}", shopId);
}

// The bundle is taken by value and returned with this row's rewards added, so a caller can pass in
// one that already holds others.
RewardBundle GrantReward(std::string_view shopId, RewardBundle bundle) {
    const std::vector<ItemAmount> contents = ShopManager::GetReward(shopId);
    // All rewards are added before any box is claimed, so a box has been handed over by the time
    // TryClaim runs.
    for (const auto& [type, amount] : contents) ItemSystem::Add(type, amount, kAt, shopId, &bundle);
    // A select box was chosen from before the purchase, so the bundle shows the choice instead of the box.
    for (const auto& [type, amount] : contents) {
        // If the claim fails, the box stays in the bundle as an ordinary reward.
        if (SelectBoxManager::IsSelectBox(type) && SelectBoxManager::TryClaim(type, kAt, shopId, &bundle, shopId))
            bundle.Use(type, 1);
    }
    // Currency, ad and store purchases all pass here, so they count towards the same limits and
    // unlock the same follow-up rows.
    PDManager::Data().Shop->OnPurchase(shopId);
    RequestBadgeCheck(eRedDotFlag::SHOP);
    return bundle;
}

// Names and amounts are joined in the same order, so position links them: two rewards give "a;b"
// and "1;2".
void ReportAdShopReward(std::string_view shopId, const RewardBundle& bundle) {
    std::vector<std::string> names;
    std::vector<std::string> amounts;
    for (const RewardData& reward : bundle.rewards) {
        names.push_back(reward.Spec()->type_string);
        amounts.push_back(std::to_string(reward.Amount()));
    }
    LogManager::Inst()->AD_REWARD_EVENT(LogManager::AD_TYPE_REWARDED, AdPlacement(shopId), base::Join(names, ";"),
                                        base::Join(amounts, ";"));
}

}  // namespace

void ShopManager::BuildCache() {
    // Pointers handed out by FindProduct point into this map and are invalid after the clear.
    _products.clear();
    for (const TShop& spec : Facade::Spec()->TShop().All()) {
        Product product;
        // Names and amounts are paired by index. With three names and two amounts, the third name
        // is ignored.
        for (size_t i = 0; i < std::min(spec.Rewards.size(), spec.RewardAmount.size()); ++i) {
            const eItem type = TryParseItem(spec.Rewards[i], spec.Id);
            // An unreadable reward is left out and the others are kept; the row stays sellable as
            // long as one remains.
            if (type != eItem::NONE) product.rewards.push_back({type, spec.RewardAmount[i]});
        }
        const eItem costType = TryParseItem(spec.Consume, spec.Id);
        if (costType != eItem::NONE) product.cost = {costType, spec.ConsumeAmount};

        // Without this, a misspelled currency would leave the cost at NONE and the row would be
        // given away as free. Rows paid in the store or with an ad do not use the cost, so a bad
        // name there does not block them.
        const bool isPriceUnreadable = IsPaidInGame(spec) && !spec.Consume.empty() && costType == eItem::NONE;
        product.isSellable = !product.rewards.empty() && !isPriceUnreadable;
        // If an id occurs twice, the later row replaces the earlier one.
        _products.insert_or_assign(spec.Id, std::move(product));
    }
}

// Null for an unknown id. The map's std::less<> allows the lookup by string_view without building
// a string.
const ShopManager::Product* ShopManager::FindProduct(std::string_view shopId) {
    const auto& products = Inst()->_products;
    const auto found = products.find(shopId);
    return found == products.end() ? nullptr : &found->second;
}

std::vector<ItemAmount> ShopManager::GetReward(std::string_view shopId) {
    // Returns a copy, so the caller's list does not depend on the cache.
    if (const Product* product = FindProduct(shopId)) return product->rewards;
    kiv::LogError(base::Format("[ShopManager] GetReward: TShop 스펙에 없는 id 입니다. {0}", shopId));
    return {};
}

ItemAmount ShopManager::GetConsume(std::string_view shopId) {
    const Product* product = FindProduct(shopId);
    return product ? product->cost : ItemAmount{};
}

bool ShopManager::IsCashShop(std::string_view shopId) {
    const TShop* spec = FindSpec(shopId);
    return spec && !spec->ProductId.empty();
}

bool ShopManager::IsAdShop(std::string_view shopId) {
    const TShop* spec = FindSpec(shopId);
    return spec && spec->isAd;
}

bool ShopManager::IsFreeShop(std::string_view shopId) {
    const TShop* spec = FindSpec(shopId);
    const Product* product = FindProduct(shopId);
    // A row with an unreadable price also has no cost, and isSellable keeps it from being reported
    // as free.
    return spec && product && product->isSellable && IsPaidInGame(*spec) && !IsPrice(product->cost);
}

bool ShopManager::IsSpecialShop(std::string_view shopId) {
    // An unknown id gives an empty list, and so false, after GetReward has logged it.
    return std::ranges::any_of(GetReward(shopId), [](const ItemAmount& reward) {
        return reward.type == eItem::SPEICAL_PREMIUM || reward.type == eItem::SPEICAL_NORMAL;
    });
}

bool ShopManager::IsConditionMet(std::string_view shopId) {
    const TShop* spec = FindSpec(shopId);
    const PlayerData& data = PDManager::Data();
    return spec && data.Info->UserLevel >= spec->levelCondition &&
           data.Stage->ClearedNormalCount() >= spec->stageCondition;
}

bool ShopManager::IsPrePurchaseDone(std::string_view shopId) {
    const TShop* spec = FindSpec(shopId);
    // The all-time count is asked, so a daily, weekly or monthly reset does not lock the row
    // again.
    return spec && (spec->prePurchaseId.empty() || GetPurchaseCount(spec->prePurchaseId) > 0);
}

int ShopManager::GetPurchaseCount(std::string_view shopId) {
    return PDManager::Data().Shop->GetPurchaseCount(shopId);
}

int ShopManager::GetDailyPurchaseCount(std::string_view shopId) {
    return PDManager::Data().Shop->GetDailyPurchaseCount(shopId);
}

int ShopManager::GetWeeklyPurchaseCount(std::string_view shopId) {
    return PDManager::Data().Shop->GetWeeklyPurchaseCount(shopId);
}

int ShopManager::GetMonthlyPurchaseCount(std::string_view shopId) {
    return PDManager::Data().Shop->GetMonthlyPurchaseCount(shopId);
}

bool ShopManager::IsSoldOut(std::string_view shopId) {
    return IsLimitReached(shopId, &TShop::allCount, GetPurchaseCount(shopId));
}

bool ShopManager::IsLimitSoldOut(std::string_view shopId) {
    // The same all-time count as in IsSoldOut, held against a different column.
    return IsLimitReached(shopId, &TShop::limitCount, GetPurchaseCount(shopId));
}

bool ShopManager::IsDailySoldOut(std::string_view shopId) {
    return IsLimitReached(shopId, &TShop::dailyCount, GetDailyPurchaseCount(shopId));
}

bool ShopManager::IsWeeklySoldOut(std::string_view shopId) {
    return IsLimitReached(shopId, &TShop::weeklyCount, GetWeeklyPurchaseCount(shopId));
}

bool ShopManager::IsMonthlySoldOut(std::string_view shopId) {
    return IsLimitReached(shopId, &TShop::monthlyCount, GetMonthlyPurchaseCount(shopId));
}

bool ShopManager::IsSoldOutAny(std::string_view shopId) {
    return IsSoldOut(shopId) || IsLimitSoldOut(shopId) || IsDailySoldOut(shopId) || IsWeeklySoldOut(shopId) ||
           IsMonthlySoldOut(shopId);
}

// The first rule that fails decides the result, so the order sets which reason the player is given
// when several apply.
eShopPurchaseResult ShopManager::CheckCanPurchase(std::string_view shopId) {
    using enum eShopPurchaseResult;
    const TShop* spec = FindSpec(shopId);
    const Product* product = FindProduct(shopId);
    if (!spec || !product || !product->isSellable) return NO_SPEC;
    if (!IsPrePurchaseDone(shopId)) return PRE_PURCHASE_NEEDED;
    if (IsSoldOut(shopId) || IsLimitSoldOut(shopId)) return SOLD_OUT;
    // The all-time limits were ruled out on the line before, so only the daily, weekly or monthly
    // limit can be the cause here.
    if (IsSoldOutAny(shopId)) return DAILY_SOLD_OUT;

    const ItemAmount cost = product->cost;
    // Asked only of rows paid in game; a cost filled in on a store or ad row is ignored.
    if (IsPaidInGame(*spec) && IsPrice(cost) && !ItemSystem::CanUse(cost.type, cost.amount)) return NOT_ENOUGH_CURRENCY;
    for (const auto& [type, amount] : product->rewards) {
        // GrantReward claims the chosen content at once, so the choice must exist before the
        // purchase.
        if (SelectBoxManager::IsSelectBox(type) && !SelectBoxManager::HasSelected(type, shopId)) return SELECT_NEEDED;
    }
    return OK;
}

ShopManager::Receipt ShopManager::Purchase(std::string_view shopId, RewardBundle rewardBundle) {
    if (!FindSpec(shopId)) return Refuse("[ShopManager] Purchase: TShop 스펙에 없는 id 입니다. {0}", shopId);
    // Store and ad rows are turned away by type first, because CheckCanPurchase does not look at
    // how a row is paid and could answer OK for them.
    if (IsCashShop(shopId))
        return Refuse("[ShopManager] Purchase: 인앱결제 상품은 IAPManager.TryPurchase 를 사용하세요. {0}", shopId);
    if (IsAdShop(shopId))
        return Refuse("[ShopManager] Purchase: 광고 상품은 PurchaseWithAd 를 사용하세요. {0}", shopId);
    if (const auto result = CheckCanPurchase(shopId); result != eShopPurchaseResult::OK) {
        return Refuse("[ShopManager] Purchase 불가: {0} ({1})", shopId, result);
    }

    const ItemAmount cost = GetConsume(shopId);
    // The cost is taken before anything is granted, so a failed payment leaves the player without
    // rewards and without a counted purchase. Free rows skip this step.
    if (IsPrice(cost) && !ItemSystem::Use(cost.type, cost.amount, kAt, shopId)) {
        return Refuse("[ShopManager] Purchase: 소모 재화 부족. {0} ({1} x{2})", shopId, cost.type, cost.amount);
    }
    return GrantReward(shopId, std::move(rewardBundle));
}

void ShopManager::PurchaseWithAd(std::string_view shopId, std::function<void(Receipt)> onComplete) {
    // onComplete is also called on refusal, in that case before this method returns.
    if (!IsAdShop(shopId)) return onComplete(Refuse("[ShopManager] PurchaseWithAd: 광고 상품이 아닙니다. {0}", shopId));
    if (const auto result = CheckCanPurchase(shopId); result != eShopPurchaseResult::OK) {
        return onComplete(Refuse("[ShopManager] PurchaseWithAd 불가: {0} ({1})", shopId, result));
    }

    // The callback may run after the caller's string is gone, so it keeps its own copy of the id.
    AdNetworkManager::Inst()->ShowRewardedAd(AdPlacement(shopId),
                                             [id = std::string(shopId), onComplete](bool isRewarded) {
                                                 // A limit may have been reached while the ad ran.
                                                 if (!isRewarded || !CanPurchase(id)) return onComplete(std::nullopt);
                                                 // Starts from an empty bundle, so the report below
                                                 // lists only what this ad gave.
                                                 const RewardBundle bundle = GrantReward(id, RewardBundle());
                                                 ReportAdShopReward(id, bundle);
                                                 onComplete(bundle);
                                             });
}

ShopManager::Receipt ShopManager::PurchaseWithIap(std::string_view shopId, RewardBundle rewardBundle) {
    const TShop* spec = FindSpec(shopId);
    // Only a missing row is refused. isSellable is not asked, so a paid row still grants the
    // rewards that could be read.
    if (!spec || !FindProduct(shopId))
        return Refuse("[ShopManager] PurchaseWithIap: TShop 스펙에 없는 id 입니다. {0}", shopId);

    Receipt granted = GrantReward(shopId, std::move(rewardBundle));
    // GrantReward has already counted the row's purchase; this adds to the payment count and the
    // money spent, which currency and ad purchases leave alone.
    PDManager::Data().Shop->AddPayCount(shopId);
    PDManager::Data().Offer->RecordPurchase(spec->ProductId);
    return granted;
}

}  // namespace game
