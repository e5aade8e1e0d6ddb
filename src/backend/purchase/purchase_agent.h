#pragma once

#include "backend/purchase/purchase_results.h"
#include "platform/store/store_service.h"

namespace backend {

/// Runs purchases and confirmations, one of each at a time, and keeps asking the store about a purchase whose payment
/// waits for approval.
class PurchaseAgent : public std::enable_shared_from_this<PurchaseAgent> {
public:
    static constexpr double kDeferredPollSeconds = 5;

    PurchaseAgent(std::shared_ptr<platform::StoreService> store, PendingPurchaseCallback onPendingPurchase);
    ~PurchaseAgent();

    engine::Task<PurchaseResult> PurchaseAsync(std::string productId);
    engine::Task<bool> ConfirmAsync(std::string productId);
    /// Ends whatever waits as failed.
    void Dispose();

private:
    struct OpenPurchase {
        std::string productId;
        engine::CompletionSource<PurchaseResult> completion;
    };

    void HandlePending(const platform::Order& order);
    void HandleFailed(const platform::Order& order);
    void HandleDeferred(const platform::Order& order);
    void HandleConfirmed(const platform::Order& order);
    void HandlePurchasesFetched(const std::vector<platform::Order>& orders);

    /// False when no purchase of that product is waiting.
    bool CompletePurchase(std::string_view productId, const PurchaseResult& result);
    void FailPurchase(std::string_view productId, platform::PurchaseFailureReason reason, const std::string& message);
    void CompleteConfirm(bool isConfirmed);
    void DeliverOutsideCall(const PurchaseResult& result);

    engine::Task<> WatchDeferred(engine::CancellationToken token);
    void StopWatch();

    std::shared_ptr<platform::StoreService> _store;
    PendingPurchaseCallback _onPendingPurchase;
    std::optional<OpenPurchase> _tcsPurchase;
    std::optional<engine::CompletionSource<bool>> _tcsConfirm;
    std::optional<std::string> _deferredProductId;
    engine::CancellationSource _pollCts;
};

}  // namespace backend
