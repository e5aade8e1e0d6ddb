/*
 * Declares the messages and calls for buying an item, with game currency or with a store receipt,
 * and for reading past purchases. The two ways to buy have separate requests and results: the
 * receipt way sends price, currency and order id along, and its result adds the verification's
 * outcome. The history is read in pages, with the position given in the request.
 */
#pragma once

#include "api/api_client.h"
#include "api/inventory_events.h"
#include "base/date_time.h"

/// Having a store purchase verified, buying with game currency, and the purchase history.
namespace api {

struct ShopPurchaseWithIapRequest : backend::RequestBase {
    std::optional<std::string> ShopId;
    std::optional<std::string> Receipt;  ///< "productId:purchaseToken"
    std::optional<std::string> OrderId;
    // Not optional, so a price that was never set looks the same as a price of 0. The caller must
    // fill it.
    double CurrencyPrice = 0;
    std::optional<std::string> CurrencyCode;

    void Fields(base::FieldList& fields);
};

struct IapVerifyResult : backend::MessageBase {
    std::string OrderId;
    std::string ProductId;
    bool IsTest = false;

    void Fields(base::FieldList& fields);
};

struct ShopPurchaseIapResult : backend::ResponseBase {
    std::optional<InventoryEventResponse> InventoryEvent;
    // The type needs its `api::` here, because the member takes over the plain name within the
    // struct.
    api::IapVerifyResult IapVerifyResult;

    void Fields(base::FieldList& fields);
};

struct ShopPurchaseRequest : backend::RequestBase {
    std::optional<std::string> ShopId;

    void Fields(base::FieldList& fields);
};

struct ShopPurchaseResult : backend::ResponseBase {
    std::optional<InventoryEventEntity> InventoryEvent;
    base::Json ExtensionResult;

    void Fields(base::FieldList& fields);
};

struct ShopPurchaseHistoryRequest : backend::RequestBase {
    std::optional<std::string> ShopId;
    std::optional<std::string> ShopType;
    // 64 bits wide, as the ids of the history's items are. Unset in a new request, which then
    // names no position to go on from.
    std::optional<std::int64_t> Cursor;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct PurchaseHistoryItemResponse : backend::MessageBase {
    std::int64_t Id = 0;
    std::string PlayerId;
    std::string ShopId;
    std::optional<base::DateTime> CreatedAt;

    void Fields(base::FieldList& fields);
};

// A type of its own and not an alias, so it can be forward declared and can gain fields without
// touching other pages.
struct ShopPurchaseHistoryResponse : CursorPage<PurchaseHistoryItemResponse> {};

class ShopClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<ShopPurchaseResult> PurchaseAsync(ShopPurchaseRequest& body, CancellationToken token = {}) const;
    Reply<ShopPurchaseIapResult> PurchaseWithIapAsync(ShopPurchaseWithIapRequest& body,
                                                      CancellationToken token = {}) const;
    Reply<ShopPurchaseHistoryResponse> ListPurchaseHistoryAsync(ShopPurchaseHistoryRequest& request,
                                                                CancellationToken token = {}) const;
};

}  // namespace api
