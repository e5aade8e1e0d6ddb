/*
 * Matches the store's events to the calls that wait for them. At most one purchase and one
 * confirmation are open at a time, held in `_tcsPurchase` and `_tcsConfirm`; an event settles the
 * open call and empties its slot. Paid orders that no call waits for go to the
 * `_onPendingPurchase` callback instead. A deferred purchase ends its call as `PENDING`, and the
 * store is then polled until the order is paid or gone.
 */
#include "backend/purchase/purchase_agent.h"

#include <algorithm>

#include "backend/purchase/store_receipt.h"
#include "base/log.h"

namespace backend {
namespace {

using platform::Order;
using platform::OrderState;
using platform::Product;
using Reason = platform::PurchaseFailureReason;

// Reasons travel as plain integers, so the constant in the result type has to keep the platform's
// number.
static_assert(PurchaseResult::kUnknownReasonCode == static_cast<int>(Reason::Unknown));

PurchaseResult Failure(Reason reason, std::string message) {
    return {.FailReason = {static_cast<int>(reason), std::move(message)}};
}

PurchaseResult ResultFor(EnumResult outcome, const Product& product) {
    return {.Result = outcome,
            .ProductId = product.Definition.Id,
            .CurrencyCode = product.IsoCurrencyCode,
            .LocalizedPrice = product.LocalizedPrice};
}

// A receipt that cannot be parsed gives a failure with the parser's message, not an exception, so
// a waiting call is still settled.
PurchaseResult PaidResult(const Order& order, const Product& product) {
    try {
        PurchaseResult result = ResultFor(EnumResult::SUCCESS, product);
        result.Receipt = order.Receipt;
        result.OrderId = ReadPurchaseData(order.Receipt)["orderId"].ToString();
        return result;
    } catch (const base::JsonError& error) {
        return Failure(Reason::Unknown, error.what());
    }
}

// The pointer leads into `orders`, which must outlive its use.
const Order* FindOrder(const std::vector<Order>& orders, OrderState state, std::string_view productId) {
    for (const Order& order : orders) {
        const auto isWanted = [&](const Product& product) { return product.Definition.Id == productId; };
        if (order.State == state && std::any_of(order.Cart.begin(), order.Cart.end(), isWanted)) return &order;
    }
    return nullptr;
}

}  // namespace

PurchaseAgent::PurchaseAgent(std::shared_ptr<platform::StoreService> store, PendingPurchaseCallback onPendingPurchase)
    : _store(std::move(store)), _onPendingPurchase(std::move(onPendingPurchase)) {
    _store->OnPurchasePending.AddListener(this, &PurchaseAgent::HandlePending);
    _store->OnPurchaseFailed.AddListener(this, &PurchaseAgent::HandleFailed);
    _store->OnPurchaseDeferred.AddListener(this, &PurchaseAgent::HandleDeferred);
    _store->OnPurchaseConfirmed.AddListener(this, &PurchaseAgent::HandleConfirmed);
    _store->OnPurchasesFetched.AddListener(this, &PurchaseAgent::HandlePurchasesFetched);
}

PurchaseAgent::~PurchaseAgent() {
    _store->RemoveListeners(this);
}

void PurchaseAgent::Dispose() {
    // The listeners go first, so that no store event arrives while the open calls are being
    // settled. A waiting purchase then ends as a failure with the text of a cancellation, a
    // waiting confirmation as false.
    _store->RemoveListeners(this);
    StopWatch();
    if (_tcsPurchase) CompletePurchase(_tcsPurchase->productId, Failure(Reason::Unknown, engine::Cancelled().what()));
    CompleteConfirm(false);
}

engine::Task<PurchaseResult> PurchaseAgent::PurchaseAsync(std::string productId) {
    // A second purchase is refused at once and leaves the open one alone, even for the same
    // product.
    if (_tcsPurchase) {
        co_return Failure(Reason::ExistingPurchasePending, base::EnumName(Reason::ExistingPurchasePending));
    }
    // The task is taken before the store is called, because a failure below empties `_tcsPurchase`
    // before the await is reached.
    const auto outcome = _tcsPurchase.emplace(productId).completion.GetTask();
    try {
        if (const Product* product = _store->FindProduct(productId)) {
            _store->PurchaseProduct(*product);
        } else {
            FailPurchase(productId, Reason::ProductUnavailable,
                         "The product service has no product with the ID " + productId);
        }
    } catch (const std::exception& error) {
        FailPurchase(productId, Reason::Unknown, error.what());
    }
    co_return co_await outcome;
}

// Only consumables are confirmed with the store; for other known products the answer is true
// straight away. It is false for an unknown product, without a pending order, or while another
// confirmation is open.
engine::Task<bool> PurchaseAgent::ConfirmAsync(std::string productId) {
    const Product* product = _store->FindProduct(productId);
    if (_tcsConfirm || !product) co_return false;
    if (product->Definition.Type != platform::ProductType::Consumable) co_return true;

    // A local copy, so that the order found in it stays valid during `ConfirmPurchase`.
    const std::vector<Order> orders = _store->Orders();
    const Order* order = FindOrder(orders, OrderState::Pending, productId);
    if (!order) co_return false;
    const auto outcome = _tcsConfirm.emplace().GetTask();
    try {
        _store->ConfirmPurchase(*order);
    } catch (const std::exception& error) {
        base::LogError(error.what());
        CompleteConfirm(false);
    }
    co_return co_await outcome;
}

void PurchaseAgent::HandlePending(const Order& order) {
    for (const Product& product : order.Cart) {
        const PurchaseResult result = PaidResult(order, product);
        // A product that no call waits for, such as one from a purchase left unconfirmed earlier,
        // is handed to the callback.
        if (!CompletePurchase(product.Definition.Id, result)) DeliverOutsideCall(result);
    }
}

void PurchaseAgent::HandleFailed(const Order& order) {
    for (const Product& product : order.Cart) {
        // Every product in the cart is logged as failed, but only the one being waited for settles
        // a call.
        FailPurchase(product.Definition.Id, order.FailureReason, base::EnumName(order.FailureReason));
    }
}

void PurchaseAgent::HandleDeferred(const Order& order) {
    for (const Product& product : order.Cart) {
        _deferredProductId = product.Definition.Id;
        WatchDeferred(_pollCts.Renew()).Forget();
        // Frees the purchase slot while the payment is still open; the final outcome arrives
        // later, through the callback if no new call waits for the product.
        CompletePurchase(product.Definition.Id, ResultFor(EnumResult::PENDING, product));
    }
}

void PurchaseAgent::HandleConfirmed(const Order& order) {
    CompleteConfirm(order.State == OrderState::Confirmed);
}

void PurchaseAgent::HandlePurchasesFetched(const std::vector<Order>& orders) {
    // Fetches also come in when nothing is deferred, and those are ignored. While the order is
    // still deferred, the polling goes on.
    if (!_deferredProductId || FindOrder(orders, OrderState::Deferred, *_deferredProductId)) return;
    if (const Order* paid = FindOrder(orders, OrderState::Pending, *_deferredProductId)) {
        for (const Product& product : paid->Cart) DeliverOutsideCall(PaidResult(*paid, product));
    } else {
        // Neither deferred nor pending any more: the order has gone without being paid, which
        // counts as a failure.
        DeliverOutsideCall({.Result = EnumResult::FAIL, .ProductId = *_deferredProductId});
    }
}

// Returns false when this product is not the one being waited for, which tells `HandlePending` to
// use the callback.
bool PurchaseAgent::CompletePurchase(std::string_view productId, const PurchaseResult& result) {
    if (!_tcsPurchase || _tcsPurchase->productId != productId) return false;
    // The slot is emptied before the result is set, so a caller that resumes can buy again.
    // `productId` may point into the slot, as it does from `Dispose`, and must not be read after
    // this.
    return std::exchange(_tcsPurchase, std::nullopt)->completion.TrySetResult(result);
}

void PurchaseAgent::FailPurchase(std::string_view productId, Reason reason, const std::string& message) {
    base::LogError("iap initialize fail : " + message);
    CompletePurchase(productId, Failure(reason, message));
}

void PurchaseAgent::CompleteConfirm(bool isConfirmed) {
    if (const auto completion = std::exchange(_tcsConfirm, std::nullopt)) completion->TrySetResult(isConfirmed);
}

void PurchaseAgent::DeliverOutsideCall(const PurchaseResult& result) {
    // The watch ends before the callback runs, so the same deferred order is not reported again by
    // the next fetch.
    StopWatch();
    if (_onPendingPurchase) _onPendingPurchase(result);
}

// Waits before each fetch and leaves the answer to `HandlePurchasesFetched`. Cancelling the token,
// as `StopWatch` does, ends the loop without an exception.
engine::Task<> PurchaseAgent::WatchDeferred(engine::CancellationToken token) {
    while (co_await engine::DelayReal(kDeferredPollSeconds, token).NoThrow()) _store->FetchPurchases();
}

// Both go together: without the id a fetch would be ignored, and without the cancel the polling
// would run on.
void PurchaseAgent::StopWatch() {
    _deferredProductId.reset();
    _pollCts.Cancel();
}

}  // namespace backend
