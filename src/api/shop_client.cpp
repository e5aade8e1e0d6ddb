/*
 * Binds the shop's three calls to their endpoints and maps their messages to wire names. Each
 * endpoint is a constant `Operation` with its method, path and, for the two purchases, the meaning
 * of the error statuses. A client method passes that constant to `Call` with the caller's request,
 * and the type it names there is the type of the reply. The `Fields` functions are the only place
 * here where wire names and presence are set, so a member added to a struct must be added there
 * too.
 */
#include "api/shop_client.h"

#include "api/api_call.h"

namespace api {
namespace {

constexpr std::string_view kUnknownProduct = "스펙에 없는 상품 (SHOP_ITEM_NOT_FOUND)";

// Buys with game currency. An item sold only for real money is refused with 400, and must go
// through `kPurchaseWithIap` instead.
const Operation kPurchase{
    .Method = "POST",
    .Path = "api/shop/purchase",
    .Errors = {{400, "IAP 전용 상품(SHOP_ITEM_NOT_ENABLED) / 재화 부족 / specVersion 누락"}, {404, kUnknownProduct}},
};

// The two 4xx cases call for different handling: 400 covers a receipt or item that was refused,
// while 409 says that this receipt was already processed, as happens when a purchase is sent
// twice.
const Operation kPurchaseWithIap{
    .Method = "POST",
    .Path = "api/shop/purchase-iap",
    .Errors =
        {{400,
          "IAP_INVALID_STORE(헤더 누락/범위 외) / IAP_STORE_UNSUPPORTED(검증기 미보유 스토어) / IAP_RECEIPT_* (영수증 "
          "형식·검증·서명 실패) / SHOP_IAP_INVALID_ERROR(productId 불일치) / SHOP_ITEM_NOT_ENABLED(비IAP 상품)"},
         {404, kUnknownProduct},
         {409, "이미 처리된 영수증 (SHOP_DUPLICATE_ORDER_ID)"}},
};

const Operation kListPurchaseHistory{.Method = "GET", .Path = "api/shop/purchase-history"};

}  // namespace

using enum base::Presence;

void ShopPurchaseWithIapRequest::Fields(base::FieldList& fields) {
    // The members are `std::optional` yet Required on the wire, so the caller has to fill them
    // before the call. The empty state only shows that nothing was set.
    fields("shopId", ShopId, Required);
    fields("receipt", Receipt, Required);
    fields("orderId", OrderId, Required);
    fields("currencyPrice", CurrencyPrice, Required);
    fields("currencyCode", CurrencyCode, Required);
    fields.Extensions(AdditionalProperties);
}

void IapVerifyResult::Fields(base::FieldList& fields) {
    fields("orderId", OrderId, Required);
    fields("productId", ProductId, Required);
    fields("isTest", IsTest, Required);
    fields.Extensions(AdditionalProperties);
}

void ShopPurchaseIapResult::Fields(base::FieldList& fields) {
    fields("inventoryEvent", InventoryEvent, Optional);
    // Inside this struct the name means the member, which hides the type of the same name.
    fields("iapVerifyResult", IapVerifyResult, Required);
    fields.Extensions(AdditionalProperties);
}

void ShopPurchaseRequest::Fields(base::FieldList& fields) {
    fields("shopId", ShopId, Required);
    fields.Extensions(AdditionalProperties);
}

void ShopPurchaseResult::Fields(base::FieldList& fields) {
    // The same wire name as in `ShopPurchaseIapResult`, but read into a different type, so the two
    // results can't share one handler for it.
    fields("inventoryEvent", InventoryEvent, Optional);
    fields("extensionResult", ExtensionResult, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void ShopPurchaseHistoryRequest::Fields(base::FieldList& fields) {
    fields("shopId", ShopId, Optional);
    fields("shopType", ShopType, Optional);
    fields("cursor", Cursor, Optional);
    // A plain int has no empty state, hence OptionalNonNull, where the `std::optional` filters
    // above are Optional.
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void PurchaseHistoryItemResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("playerId", PlayerId, Required);
    fields("shopId", ShopId, Required);
    fields("createdAt", CreatedAt, Optional);
    fields.Extensions(AdditionalProperties);
}

Reply<ShopPurchaseResult> ShopClient::PurchaseAsync(ShopPurchaseRequest& body, CancellationToken token) const {
    // `Call` gets the address of the operation. The constants live at namespace scope, so the
    // pointer stays valid however long the reply is pending.
    return Call<ShopPurchaseResult>(&kPurchase, Arguments::Body(body), token);
}

Reply<ShopPurchaseIapResult> ShopClient::PurchaseWithIapAsync(ShopPurchaseWithIapRequest& body,
                                                              CancellationToken token) const {
    return Call<ShopPurchaseIapResult>(&kPurchaseWithIap, Arguments::Body(body), token);
}

Reply<ShopPurchaseHistoryResponse> ShopClient::ListPurchaseHistoryAsync(ShopPurchaseHistoryRequest& request,
                                                                        CancellationToken token) const {
    // This is a GET, so the filters travel in the query and not in a body.
    return Call<ShopPurchaseHistoryResponse>(&kListPurchaseHistory, Arguments::Query(request), token);
}

}  // namespace api
