#include "backend/http/http_client_provider.h"

#include <algorithm>

#include "backend/http/envelope_handlers.h"
#include "backend/http/header_handlers.h"
#include "backend/http/session_update_handler.h"
#include "backend/http/web_request_transport_handler.h"
#include "backend/logging/plaintext_log_handler.h"
#include "backend/security/aes_hmac_handler.h"

namespace backend {
namespace {

struct Stage {
    int order;
    std::shared_ptr<DelegatingHandler> handler;
};

HandlerList LibraryHandlers(const SharedConfig& config) {
    HandlerList handlers{
        std::make_shared<StatusCaptureHandler>(),
        std::make_shared<PrecomputedCommonHeadersHandler>(config),
        std::make_shared<SyncManifestHeaderHandler>(config),
        std::make_shared<CommonHeaderHandler>(config),
        std::make_shared<SessionUpdateHandler>(config),
        std::make_shared<ErrorMappingHandler>(),
        std::make_shared<EnvelopeUnwrapHandler>(),
        std::make_shared<PlaintextLogHandler>(config),
        std::make_shared<AesHmacHandler>(config),
    };
    return config->HandlersInterceptor ? config->HandlersInterceptor(std::move(handlers)) : handlers;
}

std::vector<Stage> StagesOutermostFirst(const SharedConfig& config) {
    std::vector<Stage> stages;
    for (const auto& handler : LibraryHandlers(config)) stages.push_back({handler->Order(), handler});
    // The chain takes them over. Left in the configuration, which the stages inside them share, they would never end.
    for (const auto& handler : std::exchange(config->NetClientConfig.Handlers, {})) {
        if (handler) stages.push_back({StageOrder::Application, handler});
    }
    std::stable_sort(stages.begin(), stages.end(), [](const Stage& a, const Stage& b) { return a.order < b.order; });
    return stages;
}

}  // namespace

ResponseTask HttpClient::SendAsync(HttpRequestMessage request, CancellationToken token) {
    const auto call = engine::CancellationSource::Linked(_disposal.Token(), token);
    return _chain->SendAsync(std::move(request), call.Token());
}

std::shared_ptr<HttpClient> HttpClientProvider::Get() {
    if (_disposed) throw std::logic_error("Cannot access a disposed object: HttpClientProvider.");
    if (!_httpClient) _httpClient = Create(SharedConfig(_config));
    return _httpClient;
}

void HttpClientProvider::Dispose() {
    _disposed = true;
    if (const auto client = std::exchange(_httpClient, nullptr)) client->Dispose();
}

std::shared_ptr<HttpClient> HttpClientProvider::Create(const SharedConfig& config) {
    if (config->NetClientConfig.BaseUrl.empty()) throw std::invalid_argument("BaseUrl must be configured.");

    const std::vector<Stage> stages = StagesOutermostFirst(config);
    std::shared_ptr<HttpMessageHandler> chain =
        std::make_shared<WebRequestTransportHandler>(config->NetClientConfig.TimeoutSeconds);
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
        stage->handler->InnerHandler = std::exchange(chain, stage->handler);
    }
    return std::make_shared<HttpClient>(std::move(chain));
}

}  // namespace backend
