#pragma once

#include "backend/http/delegating_handler.h"
#include "backend/http/internal_client_config.h"

namespace backend {

/// The way into the handler chain, shared by all API clients.
class HttpClient {
public:
    explicit HttpClient(std::shared_ptr<HttpMessageHandler> chain) : _chain(std::move(chain)) {}

    ResponseTask SendAsync(HttpRequestMessage request, CancellationToken token);
    /// Cancels the calls under way.
    void Dispose() { _disposal.Cancel(); }

private:
    std::shared_ptr<HttpMessageHandler> _chain;
    engine::CancellationSource _disposal;
};

/// Builds the one HTTP client and its chain at the first call, and ends them at shutdown.
class HttpClientProvider {
public:
    explicit HttpClientProvider(const SharedConfig& config) : _config(config) {}

    /// Throws after `Dispose`.
    std::shared_ptr<HttpClient> Get();
    void Dispose();

    static std::shared_ptr<HttpClient> Create(const SharedConfig& config);

private:
    std::weak_ptr<InternalClientConfig> _config;  ///< It owns the provider.
    std::shared_ptr<HttpClient> _httpClient;
    bool _disposed = false;
};

}  // namespace backend
