/*
 * Carries a real-money order from the store to a stored grant. TryPurchase checks the conditions,
 * BuyInStore asks the store for payment, and HandleAfterPurchase has the server verify the order,
 * grants the goods, saves and confirms. Orders that the store delivers by itself enter through
 * OnPendingPurchase and join the same path. Two records in PlayerShop tie the steps together: the
 * shop id last bought for each product, which tells a late order what to grant, and the orders
 * already granted, which prevent a second grant.
 */
#include "game/economy/shop/iap_manager.h"

#include "api/net_error_code.h"
#include "api/shop_client.h"
#include "backend/purchase/velmora_iap.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/async/wait.h"
#include "engine/quit_delay.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/mmp_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/shop/player_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/scoped_flag.h"
#include "game/session/net_client_manager.h"
#include "game/shell/loading_manager.h"
#include "platform/platform.h"

namespace game {

using framework::kiv;

namespace {

using backend::EnumResult;
using backend::PurchaseResult;
using VerifyResult = backend::ApiResult<api::ShopPurchaseIapResult>;

constexpr std::string_view kUserCancelled = "user_cancelled";
constexpr std::string_view kNetwork = "network";
constexpr std::string_view kAlreadyOwned = "already_owned";
constexpr std::string_view kProductUnavailable = "product_unavailable";
constexpr std::string_view kPaymentDeclined = "payment_declined";
constexpr std::string_view kValidationFailed = "server_validation_failed";

/// Words of a store's failure message. The first that occurs decides.
constexpr std::pair<std::string_view, std::string_view> kFailWords[] = {
    {"cancel", kUserCancelled},         {"network", kNetwork},
    {"connection", kNetwork},           {"timeout", kNetwork},
    {"already", kAlreadyOwned},         {"owned", kAlreadyOwned},
    {"duplicate", kAlreadyOwned},       {"unavailable", kProductUnavailable},
    {"not found", kProductUnavailable}, {"notfound", kProductUnavailable},
    {"declin", kPaymentDeclined},       {"payment", kPaymentDeclined},
    {"valid", kValidationFailed},       {"receipt", kValidationFailed},
    {"signature", kValidationFailed}};

/// Blocks the screen for as long as it lives.
class BlockingOverlay {
public:
    BlockingOverlay() : _overlay(LoadingManager::Inst()) {
        _overlay->AddRequest(IAPManager::LOADING_KEY, eLoadingType::HARD_BLOCK);
    }
    ~BlockingOverlay() {
        // The reference is tested because the manager may be gone by the time the purchase ends.
        if (_overlay) _overlay->RemoveRequest(IAPManager::LOADING_KEY);
    }

private:
    Ref<LoadingManager> _overlay;
};

void LogStep(std::string_view format, const auto&... args) {
    kiv::LogColor(base::Format(format, args...));
}

void LogFailure(std::string_view format, const auto&... args) {
    kiv::LogError(base::Format(format, args...));
}

PlayerShop& Shop() {
    return *PDManager::Data().Shop;
}

std::vector<backend::CatalogItem> CreateProductCatalogItems() {
    std::vector<backend::CatalogItem> items;
    for (const TShop& spec : Facade::Spec()->TShop().All()) {
        // Several rows may sell the same product, but the catalog lists it once, with the price of
        // the first row that names it.
        if (spec.ProductId.empty() || FindBy(items, &backend::CatalogItem::Id, spec.ProductId)) continue;
        const double price = spec.ProductIdToData ? PlayerShop::ToExactDouble(spec.ProductIdToData->Price) : 0;
        items.push_back({.Id = spec.ProductId, .ListPrice = price});
    }
    return items;
}

/// Empty when no row, or more than one, sells the product.
std::string FindUniqueShopIdByProductId(std::string_view productId) {
    std::string shopId;
    for (const TShop& spec : Facade::Spec()->TShop().All()) {
        if (spec.ProductId != productId) continue;
        // With two candidates the right goods cannot be told, so the search gives up rather than
        // pick one.
        if (!shopId.empty()) {
            LogFailure(
                "[IAP] ProductId 를 공유하는 TShop 이 여러 개라 Pending 매핑을 복구할 수 없습니다. productId:{0} ({1}, "
                "{2})",
                productId, shopId, spec.Id);
            return {};
        }
        shopId = spec.Id;
    }
    return shopId;
}

std::optional<std::string> BuildServerReceipt(const PurchaseResult& result) {
    const std::optional<std::string> token = result.GetGooglePurchaseToken();
    // Without a purchase token there is nothing for the server to check. Otherwise product "gems"
    // with token "abc" gives "gems:abc".
    if (!token || token->empty()) return std::nullopt;
    return result.ProductId + ":" + *token;
}

/// What the save remembers an order by. Not every store order has an id, but each has a receipt of its own.
std::string OrderKey(const PurchaseResult& result) {
    return result.OrderId.empty() ? BuildServerReceipt(result).value_or("") : result.OrderId;
}

std::string_view MapVerifyFailReason(const VerifyResult& verdict) {
    constexpr int kFirstServerError = 500;
    // A status from 1 to 499 means that the server answered and turned the order down, so 400
    // gives server_validation_failed. No status at all (0) or a server error such as 503 counts as
    // a network failure.
    return verdict.StatusCode >= 1 && verdict.StatusCode < kFirstServerError ? kValidationFailed : kNetwork;
}

double GetUsdPrice(std::string_view shopId, const PurchaseResult& result) {
    const TShop* spec = Facade::Spec()->TShop().Get(shopId);
    if (spec && spec->ProductIdToData) return PlayerShop::ToExactDouble(spec->ProductIdToData->Price);
    LogFailure("[IAP] ServerPriceTemplate 에 USD 가격이 없어 LocalizedPrice 로 폴백합니다. shopId:{0}, productId:{1}",
               shopId, result.ProductId);
    return result.LocalizedPrice;
}

/// Lets the store forget the order, but only once the grant is safely stored.
engine::Task<> SaveAndConfirm(std::string shopId, std::string productId) {
    // After a failed save the order stays unconfirmed, so the store delivers it again and the save
    // gets another chance.
    if (!co_await PDManager::SaveImmediately()) co_return;
    const bool isConfirmed = co_await backend::VelmoraIap::Instance()->Confirm(productId);
    LogStep("[IAP] Confirm result:{0}, shopId:{1}, productId:{2}", isConfirmed, shopId, productId);
    // The record goes even when the confirmation failed. If the order is delivered again, its
    // granted mark identifies it, and no shop id is needed to confirm it.
    Shop().DeleteLastPurchaseShopId(productId);
}

void ShowPurchase(std::string_view shopId, const RewardBundle& bundle) {
    if (ShopManager::IsSpecialShop(shopId)) return ShowPlainToast(Localize("UI_PURCHASE_SUCCESS"));
    ItemSystem::ShowReward(bundle);
}

}  // namespace

/// One go at buying a row, as the analytics know it.
struct IAPManager::Attempt {
    /// Returns false, for the caller to pass on.
    bool ReportFailed(std::string_view reason, std::string_view failMessage, std::string_view orderId = {}) const {
        LogManager::Inst()->INAPP_PURCHASE_FAILED(shopId, reason, failMessage, orderId, id, context);
        return false;
    }

    void ReportSuccess(const PurchaseResult& result) const {
        const double usd = GetUsdPrice(shopId, result);
        LogManager::Inst()->INAPP_PURCHASE_SUCCESS(shopId, usd, result.LocalizedPrice, result.CurrencyCode,
                                                   result.OrderId, id, context.AtLoc, context);
        LogManager::AddPurchaseUserProperties(usd);
        MmpManager::Instance()->MmpPurchase({{"af_revenue", base::ToString(usd)},
                                             {"af_currency", "USD"},
                                             {"af_order_id", result.OrderId},
                                             {"af_content_id", shopId},
                                             {"af_quantity", "1"}});
    }

    std::string shopId;
    LogManager::PurchaseContext context;
    // Empty for an order that came through OnPendingPurchase. Verify sends it to the server in
    // place of an order id when the store gave none.
    std::string id;
};

engine::Task<> IAPManager::InitializeAsync() {
    // A second call after a success does nothing. After a failure or an exception the flag is
    // still false, so the call can be repeated.
    if (_isInitialized) co_return;
    try {
        const backend::IapInitializeParam param{
            .Instance = std::make_shared<backend::VelmoraIapGeneral>(),
            .Items = CreateProductCatalogItems(),
            .OnPendingPurchase = [](const PurchaseResult& result) { Inst()->OnPendingPurchase(result); }};
        const backend::InitializeResult result = co_await backend::VelmoraIap::Initialize(param);
        // Orders that arrive while Initialize is still running wait in HandleAfterPurchase until
        // this flag is set.
        _isInitialized = result.Result == EnumResult::SUCCESS;
        if (_isInitialized) LogStep("[IAP] 초기화 성공");
        if (result.Result == EnumResult::FAIL) LogFailure("[IAP] 초기화 실패 : {0}", result.FailReason.Message);
    } catch (const std::exception& error) {
        LogFailure("[IAP] 초기화 예외 : {0} / {1}", typeid(error).name(), error.what());
    }
}

std::string IAPManager::GetLocalizedPrice(std::string_view productId) const {
    if (_isInitialized) {
        if (std::string price = backend::VelmoraIap::Instance()->GetPriceString(productId); !price.empty())
            return price;
    }
    // Used when the store is not ready or knows no price. A listed price of 4.9 is shown as "$
    // 4.90", and a product without a row as "...".
    const ServerPriceTemplate* listed = Facade::Spec()->ServerPriceTemplate().Get(productId);
    return listed ? base::Format("$ {0:F2}", listed->Price) : "...";
}

std::string_view IAPManager::MapFailReason(const PurchaseResult& result) {
    // The words in kFailWords are lower case, so the message has to be as well.
    const std::string message = base::ToLower(result.FailReason.Message);
    // The order of the table matters: "Payment cancelled" contains both "cancel" and "payment" and
    // gives user_cancelled, because "cancel" stands first. Likewise "network unavailable" gives
    // network.
    for (const auto& [word, reason] : kFailWords) {
        if (base::Contains(message, word)) return reason;
    }
    return "unknown";
}

engine::Task<bool> IAPManager::TryPurchase(std::string shopId, LogManager::PurchaseContext ctx, std::string attemptId) {
    const Attempt attempt{std::move(shopId), std::move(ctx), std::move(attemptId)};
    // An attempt stopped here reports its reason to the analytics but raises neither event. The
    // events belong to attempts that reached the store.
    if (!CheckCanStart(attempt)) co_return false;

    // False covers more than a failed payment. A deferred payment, or an older order that arrived
    // instead, also ends as false and raises OnPurchaseFailed, though the goods may still come
    // later.
    const bool isGranted = co_await BuyInStore(attempt);
    (isGranted ? OnPurchaseSucceeded : OnPurchaseFailed).Dispatch(attempt.shopId);
    co_return isGranted;
}

bool IAPManager::CheckCanStart(const Attempt& attempt) const {
    if (!_isInitialized) {
        LogFailure("[IAP] 초기화되지 않았습니다.");
        return attempt.ReportFailed(kProductUnavailable, "IAP not initialized");
    }
    if (!platform::Platform::Current().IsReachable()) {
        LogFailure("[IAP] 네트워크에 연결되어 있지 않습니다.");
        return attempt.ReportFailed(kNetwork, "no internet reachability");
    }
    if (!ShopManager::IsCashShop(attempt.shopId)) {
        LogFailure("[IAP] 인앱결제 상품이 아닙니다. shopId:{0}", attempt.shopId);
        return attempt.ReportFailed(kProductUnavailable, "not an iap product");
    }
    if (const auto result = ShopManager::CheckCanPurchase(attempt.shopId); result != eShopPurchaseResult::OK) {
        LogFailure("[IAP] 구매 불가: {0} ({1})", attempt.shopId, result);
        // The reason is already_owned whatever the check returned. The name of the result, sent as
        // the message, tells the cases apart.
        return attempt.ReportFailed(kAlreadyOwned, base::EnumName(result));
    }
    return true;
}

engine::Task<bool> IAPManager::BuyInStore(Attempt attempt) {
    // Lives in the coroutine until it ends, so the screen stays blocked through the server check,
    // the grant and the save, and is released on each way out.
    const BlockingOverlay overlay;
    const std::string productId = Facade::Spec()->TShop().Get(attempt.shopId)->ProductId;
    const std::string earlierShopId = Shop().GetLastPurchaseShopId(productId);
    // Written before the store is asked. If the payment is deferred, the order arrives outside
    // this call with only a product id, and this record tells which row was bought.
    Shop().SetLastPurchaseShopId(productId, attempt.shopId);

    const PurchaseResult result = co_await backend::VelmoraIap::Instance()->Purchase(productId);
    if (result.Result == EnumResult::FAIL) {
        // The record may belong to an earlier order of this product that is still open.
        if (!earlierShopId.empty()) Shop().SetLastPurchaseShopId(productId, earlierShopId);
        LogFailure("[IAP] 구매 실패 : {0}", result.FailReason.Message);
        co_return attempt.ReportFailed(MapFailReason(result), result.FailReason.Message, result.OrderId);
    }
    // The player may still pay, so no failure is reported and the record is kept for
    // OnPendingPurchase to find.
    if (result.Result == EnumResult::PENDING) {
        LogStep("[IAP] 결제 대기(지연 결제) - productId:{0}, price:{1} {2}", productId, result.LocalizedPrice,
                result.CurrencyCode);
        ShowPlainToast(Localize("UI_PURCHASE_PENDING"));
        co_return false;
    }
    if (result.ProductId != productId) {
        // An older order has arrived in this one's place. This one will come as a pending order in turn.
        OnPendingPurchase(result);
        // Whatever becomes of the older order, the row asked for in this call has not been
        // granted.
        co_return false;
    }

    LogStep("[IAP] 구매 성공 - productId:{0}, orderId:{1}, price:{2} {3}", productId, result.OrderId,
            result.LocalizedPrice, result.CurrencyCode);
    // The result is that of the grant, not of the payment: a paid order that the server refuses
    // still gives false.
    co_return co_await HandleAfterPurchase(result, std::move(attempt));
}

void IAPManager::OnPendingPurchase(const PurchaseResult& purchaseResult) {
    const std::string& productId = purchaseResult.ProductId;
    // Only a paid order goes further. The record of the shop id is left alone, as nothing was
    // granted.
    if (purchaseResult.Result != EnumResult::SUCCESS) {
        return LogFailure("[IAP] Pending 구매 실패/거부 - productId:{0}, reason:{1}", productId,
                          purchaseResult.FailReason.Message);
    }

    std::string shopId = Shop().GetLastPurchaseShopId(productId);
    // The recorded shop id comes first, and the table is searched only when there is none. An
    // order already granted skips the search and goes on with an empty shop id, because all it
    // still needs is the save and the confirmation.
    if (shopId.empty() && !Shop().IsOrderGranted(OrderKey(purchaseResult))) {
        shopId = FindUniqueShopIdByProductId(productId);
        if (shopId.empty())
            return LogFailure("[IAP] Pending 구매의 shopId 를 찾을 수 없습니다. productId:{0}", productId);
        LogStep("[IAP] Pending 구매 매핑 복구 - productId:{0} -> shopId:{1}", productId, shopId);
    }
    const LogManager::PurchaseContext context(LogManager::AT_LOC_SHOP, "pending", LogManager::TRIGGER_AUTO,
                                              LogManager::CONTEXT_APP_LAUNCH);
    // Nobody awaits this task, so it outlives the call. HandleAfterPurchase takes its arguments by
    // value for that reason: references to the caller's objects could dangle after the first wait.
    HandleAfterPurchase(purchaseResult, {shopId, context, ""}).Forget();
}

engine::Task<bool> IAPManager::HandleAfterPurchase(PurchaseResult result, Attempt attempt) {
    // The agent confirms one order at a time. It may also deliver one before it has finished initialising.
    co_await engine::WaitUntil([this] { return _isInitialized && !_isHandlingOrder; });
    // Set right after the wait, with no await between, so that the next order holds back until
    // this one is done.
    const ScopedFlag handling(_isHandlingOrder);
    const engine::QuitDelay quitDelay;

    // Tested after the wait, so an order delivered twice in a row is recognised the second time.
    // The goods were given before and only the save and the confirmation are repeated. The result
    // is false because this call granted nothing.
    if (Shop().IsOrderGranted(OrderKey(result))) {
        co_await SaveAndConfirm(attempt.shopId, result.ProductId);
        co_return false;
    }
    const Verdict verdict = co_await Verify(result, attempt);
    // Verify has already reported the reason. The order is left unconfirmed, so the store will
    // deliver it again.
    if (verdict == Verdict::Refused) co_return false;

    const ShopManager::Receipt granted = ShopManager::PurchaseWithIap(attempt.shopId);
    // Leaving here skips both the granted mark and the confirmation, so the order stays open. When
    // it is delivered again, the server calls it a duplicate, Verify finds the record still there,
    // and the grant is tried once more.
    if (!granted) {
        LogFailure("[IAP] 보상 지급 실패. shopId:{0}", attempt.shopId);
        co_return attempt.ReportFailed(kValidationFailed, "reward grant failed", result.OrderId);
    }
    // Follows the grant without an await between them, so the save below stores the goods and the
    // mark together. Goods stored without the mark could be granted a second time.
    Shop().MarkOrderGranted(OrderKey(result));
    // An unreported order gives the player the same goods but must not count as revenue.
    if (verdict == Verdict::Paid) {
        attempt.ReportSuccess(result);
    } else {
        kiv::Log(base::Format("[IAP] A test or repeated order sends no purchase events. shopId:{0}, orderId:{1}",
                              attempt.shopId, result.OrderId));
    }

    co_await SaveAndConfirm(attempt.shopId, result.ProductId);
    // SaveAndConfirm returns no result, so the goods are shown even when the save failed. The mark
    // in memory then keeps a redelivered order from being granted twice.
    ShowPurchase(attempt.shopId, *granted);
    co_return true;
}

engine::Task<IAPManager::Verdict> IAPManager::Verify(PurchaseResult result, Attempt attempt) {
    const std::optional<std::string> receipt = BuildServerReceipt(result);
    if (!receipt) {
        LogFailure("[IAP] 서버 검증용 영수증을 만들 수 없습니다. shopId:{0}, productId:{1}", attempt.shopId,
                   result.ProductId);
        attempt.ReportFailed(kValidationFailed, "receipt build failed", result.OrderId);
        co_return Verdict::Refused;
    }

    // The server accepts an order once. If the game stops before the grant is stored, only the open purchase shows that
    // the order is this player's and still owed, so that record is stored before the server is asked.
    const bool wasOpen = !Shop().GetLastPurchaseShopId(result.ProductId).empty();
    // wasOpen has to be read before this line, because afterwards a record always exists and every
    // duplicate would look like an interrupted order of this player.
    Shop().SetLastPurchaseShopId(result.ProductId, attempt.shopId);
    if (!co_await PDManager::SaveImmediately()) {
        // The server has not been asked yet, so the order can be verified in full on its next
        // delivery. The record is removed only if this call made it; an older one still belongs to
        // an open order.
        if (!wasOpen) Shop().DeleteLastPurchaseShopId(result.ProductId);
        ShowPlainToast(Localize("UI_PURCHASE_PENDING"));
        attempt.ReportFailed(kNetwork, "save failed", result.OrderId);
        co_return Verdict::Refused;
    }

    const VerifyResult answer = co_await NetClientManager::Inst()->PurchaseWithIapAsync(
        attempt.shopId, *receipt, result.OrderId.empty() ? attempt.id : result.OrderId, result.LocalizedPrice,
        result.CurrencyCode);
    // A test order is granted like a paid one, but its verdict keeps it out of the purchase
    // events.
    if (answer.IsSuccess()) co_return answer.Response->IapVerifyResult.IsTest ? Verdict::Unreported : Verdict::Paid;

    const std::string errorType = answer.ErrorInfo ? answer.ErrorInfo->ErrorType : "";
    if (errorType == api::NetErrorCode::SHOP_DUPLICATE_ORDER_ID) {
        // The server accepted this order before, yet no grant is marked. Suppose the first run
        // stored the record, the server accepted, and the game stopped before the second save: on
        // the next start the record is found, the server answers duplicate, and the goods are
        // granted now.
        if (wasOpen) co_return Verdict::Unreported;
        // Without an earlier record nothing shows that the order is owed to this player, so the
        // record made above is taken back and the order is refused.
        Shop().DeleteLastPurchaseShopId(result.ProductId);
    }
    LogFailure("[IAP] 서버 영수증 검증 실패. shopId:{0}, status:{1}, errorType:{2}", attempt.shopId, answer.StatusCode,
               errorType);
    // After any other error the record stays, so a later delivery of the order still finds its
    // shop id. The server's error type is preferred as the message, with the exception text as the
    // fallback.
    attempt.ReportFailed(MapVerifyFailReason(answer), errorType.empty() ? answer.ExceptionMessage() : errorType,
                         result.OrderId);
    co_return Verdict::Refused;
}

}  // namespace game
