#pragma once

#include "backend/purchase/purchase_results.h"
#include "platform/store/store_service.h"

namespace backend {

/// Runs one initialisation of the store: connect, fetch the products, then the existing purchases.
class InitializeAgent : public std::enable_shared_from_this<InitializeAgent> {
public:
    InitializeAgent(std::shared_ptr<platform::StoreService> store,
                    std::vector<platform::ProductDefinition> productDefinitions);
    ~InitializeAgent() { Unsubscribe(); }

    bool IsInitialized() const { return _isInitialized; }
    bool IsInitializing() const { return !_tcsInitialize.IsCompleted(); }

    engine::Task<InitializeResult> InitializeAsync();
    /// Ends an initialisation under way as failed, without a reason.
    void Dispose() { Fail({}); }

private:
    engine::Task<> ConnectAndFetch();
    void Succeed();
    void Fail(const std::string& message);
    void Unsubscribe();

    std::shared_ptr<platform::StoreService> _store;
    std::vector<platform::ProductDefinition> _productDefinitions;
    engine::CompletionSource<InitializeResult> _tcsInitialize;
    bool _isInitialized = false;
};

}  // namespace backend
