/*
 * Drives the store through its start-up, partly by awaiting and partly by events.
 * `ConnectAndFetch` ends by asking for the products, their arrival asks for the purchases, and the
 * answer to that ends in `Succeed`. Any failure before that point ends in `Fail`, and the first
 * ending settles the task.
 */
#include "backend/purchase/initialize_agent.h"

namespace backend {

InitializeAgent::InitializeAgent(std::shared_ptr<platform::StoreService> store,
                                 std::vector<platform::ProductDefinition> productDefinitions)
    : _store(std::move(store)), _productDefinitions(std::move(productDefinitions)) {
    _store->OnStoreDisconnected.AddListener(this,
                                            [this](const std::string& why) { Fail("Store disconnected: " + why); });
    _store->OnProductsFetched.AddListener(this, [this] { _store->FetchPurchases(); });
    _store->OnProductsFetchFailed.AddListener(this, &InitializeAgent::Fail);
    // Selling does not depend on reading the old orders.
    _store->OnPurchasesFetched.AddListener(this, &InitializeAgent::Succeed);
    _store->OnPurchasesFetchFailed.AddListener(this, &InitializeAgent::Succeed);
}

engine::Task<InitializeResult> InitializeAgent::InitializeAsync() {
    // Not awaited, because the result comes from a later store event through `_tcsInitialize`.
    ConnectAndFetch().Forget();
    return _tcsInitialize.GetTask();
}

engine::Task<> InitializeAgent::ConnectAndFetch() {
    try {
        co_await _store->StartOnlineServices("production");
        co_await _store->Connect();
        if (_productDefinitions.empty()) {
            Fail(
                "No ProductDefinitions built from ProductCatalog. Initialize will still succeed, but there are no "
                "products.");
        }
        // The initialisation may have ended by now, for instance by a disconnect during the awaits
        // above; then nothing more is fetched.
        if (IsInitializing()) _store->FetchProducts(_productDefinitions);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void InitializeAgent::Succeed() {
    // Comes first, so that a late store event cannot set `_isInitialized` after a failure, or end
    // the run twice.
    Unsubscribe();
    _isInitialized = true;
    _tcsInitialize.TrySetResult(InitializeResult{EnumResult::SUCCESS});
}

void InitializeAgent::Fail(const std::string& message) {
    Unsubscribe();
    _tcsInitialize.TrySetResult(InitializeResult{EnumResult::FAIL, {0, message}});
}

void InitializeAgent::Unsubscribe() {
    _store->RemoveListeners(this);
}

}  // namespace backend
