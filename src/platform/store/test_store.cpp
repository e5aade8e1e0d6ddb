/*
 * Sells without charging: a purchase asks the player, writes an order to disk and only then
 * announces it as pending. _unconfirmed mirrors the orders file; StoreOrders changes both
 * together, and ConfirmPurchase takes an order out again. Connect loads that file. FetchProducts
 * must run before Orders or a delivery, since a stored order holds just a product id and a
 * receipt, and the rest comes from the fetched products.
 */
#include "platform/store/test_store.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/store/test_purchase_sheet.h"

namespace platform {
namespace {

using base::Json;

struct StoreOfThisEngine {
    std::shared_ptr<TestStore> store =
        std::make_shared<TestStore>(Platform::Current().DataPath() / "store_orders.json");
};

std::string NewReceipt(const std::string& productId) {
    constexpr int kPurchased = 0;
    const std::string token = base::NewGuid();
    // The receipt is JSON text nested twice: a reader must parse Payload, then its json field, to
    // reach the purchase. The same token serves as TransactionID and purchaseToken.
    const Json purchase = Json::Object{{"orderId", "TEST." + base::NewGuid()},
                                       {"packageName", Platform::Current().PackageId()},
                                       {"productId", productId},
                                       {"purchaseTime", engine::Time::UnixMilliseconds()},
                                       {"purchaseState", kPurchased},
                                       {"purchaseToken", token}};
    const Json payload = Json::Object{{"json", purchase.Dump()}};
    return Json(Json::Object{{"Store", "TestStore"}, {"TransactionID", token}, {"Payload", payload.Dump()}}).Dump();
}

}  // namespace

void TestStore::StoredOrder::Fields(base::FieldList& fields) {
    fields("productId", ProductId, base::Presence::Required);
    fields("receipt", Receipt, base::Presence::Required);
}

const std::shared_ptr<TestStore>& TestStore::Current() {
    return engine::Engine::Service<StoreOfThisEngine>().store;
}

TestStore::TestStore(std::filesystem::path ordersFile)
    : AskPlayer(TestPurchaseSheet::Ask), _ordersFile(std::move(ordersFile)) {}

engine::Task<> TestStore::Connect() {
    LoadOrders();
    co_return;
}

void TestStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    _products.clear();
    for (const ProductDefinition& definition : definitions) {
        _products.push_back({definition, base::Format("${0:F2}", definition.ListPrice), "USD", definition.ListPrice});
    }
    OnProductsFetched.Dispatch(_products);
}

std::vector<Order> TestStore::Orders() const {
    std::vector<Order> orders;
    for (const StoredOrder& stored : _unconfirmed) {
        // Leaves out an order whose product has not been fetched; it stays in _unconfirmed and on
        // disk.
        if (const Product* product = FindProduct(stored.ProductId)) {
            orders.push_back({OrderState::Pending, {*product}, stored.Receipt});
        }
    }
    return orders;
}

engine::Task<> TestStore::Sell(Product product) {
    // Waits a frame, so no purchase event is dispatched inside PurchaseProduct.
    co_await engine::NextFrame();
    // Starts as failed, so that an exception or a failed write needs no further change before the
    // dispatch.
    Order order{OrderState::Failed, {product}, "", PurchaseFailureReason::PurchasingUnavailable};
    try {
        if (co_await AskPlayer(product)) {
            auto orders = _unconfirmed;
            orders.push_back({product.Definition.Id, NewReceipt(product.Definition.Id)});
            if (StoreOrders(orders)) order = {OrderState::Pending, {product}, orders.back().Receipt};
        } else {
            order.FailureReason = PurchaseFailureReason::UserCancelled;
        }
    } catch (const std::exception& error) {
        base::LogError(std::string("The test store could not show its sheet: ") + error.what());
    }
    (order.State == OrderState::Pending ? OnPurchasePending : OnPurchaseFailed).Dispatch(order);
}

void TestStore::ConfirmPurchase(const Order& order) {
    auto orders = _unconfirmed;
    // Matches by receipt, since the same product may be bought twice. Confirming an order a second
    // time finds nothing and is dispatched as Failed.
    const bool isKnown = std::erase_if(orders, [&](const StoredOrder& kept) { return kept.Receipt == order.Receipt; });
    const bool isConfirmed = isKnown && StoreOrders(std::move(orders));
    OnPurchaseConfirmed.Dispatch({isConfirmed ? OrderState::Confirmed : OrderState::Failed, order.Cart, order.Receipt});
}

engine::Task<> TestStore::DeliverOrders() {
    co_await engine::NextFrame();
    // A snapshot, because a listener may confirm an order and so change _unconfirmed during the
    // loop.
    const std::vector<Order> orders = Orders();
    OnPurchasesFetched.Dispatch(orders);
    // Sets the flag and tests its old value: later calls still dispatch OnPurchasesFetched, but do
    // not announce the orders as pending again.
    if (std::exchange(_hasRedelivered, true)) co_return;
    for (const Order& order : orders) OnPurchasePending.Dispatch(order);
}

void TestStore::LoadOrders() {
    if (!FileExists(_ordersFile)) return;
    try {
        _unconfirmed = base::FromJsonText<std::vector<StoredOrder>>(ReadTextFile(_ordersFile));
    } catch (const base::JsonError&) {
        base::LogWarning("The test store's orders are damaged and were moved to " + SetAside(_ordersFile).string());
    }
}

bool TestStore::StoreOrders(std::vector<StoredOrder> orders) {
    try {
        WriteTextFile(_ordersFile, base::ToJsonText(orders));
    } catch (const FileError& error) {
        base::LogError(error.what());
        return false;
    }
    // Memory follows the disk, so a failed write leaves the old list in place.
    _unconfirmed = std::move(orders);
    return true;
}

}  // namespace platform
