// Purchases with real money. An order goes: store, server check, grant, save, and only then the store's confirmation.
// Until it is confirmed the store delivers it again at every start, and the save remembers what was granted, so an
// order that is interrupted anywhere is granted exactly once.
#pragma once

#include <string>
#include <string_view>

#include "backend/purchase/purchase_results.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton.h"
#include "game/analytics/log_manager.h"

namespace game {

class IAPManager final : public framework::Singleton<IAPManager> {
public:
    static constexpr std::string_view LOADING_KEY = "IAP_PURCHASE";

    bool IsInitialized() const { return _isInitialized; }
    /// After the save is loaded and the managers run: the store hands in its open orders at once.
    engine::Task<> InitializeAsync();
    /// True when the goods were granted. It shows them itself.
    engine::Task<bool> TryPurchase(std::string shopId, LogManager::PurchaseContext ctx, std::string attemptId);
    std::string GetLocalizedPrice(std::string_view productId) const;
    /// An order that the store delivers outside a purchase call: paid late, or left open by an earlier run.
    void OnPendingPurchase(const backend::PurchaseResult& purchaseResult);

    /// The analytics word for a store's failure.
    static std::string_view MapFailReason(const backend::PurchaseResult& result);

    // Each carries the shop id. Orders delivered later raise neither.
    engine::Event<const std::string&> OnPurchaseSucceeded;
    engine::Event<const std::string&> OnPurchaseFailed;

private:
    struct Attempt;
    /// Unreported is granted without the purchase events: a test order, or one that the server had accepted before.
    enum class Verdict { Refused, Paid, Unreported };

    bool CheckCanStart(const Attempt& attempt) const;
    engine::Task<bool> BuyInStore(Attempt attempt);
    engine::Task<bool> HandleAfterPurchase(backend::PurchaseResult result, Attempt attempt);
    static engine::Task<Verdict> Verify(backend::PurchaseResult result, Attempt attempt);

    bool _isInitialized = false;
    bool _isHandlingOrder = false;
};

}  // namespace game
