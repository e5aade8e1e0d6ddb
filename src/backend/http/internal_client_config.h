#pragma once

#include <functional>

#include "backend/http/net_client_config.h"
#include "backend/http/request_id_factory.h"
#include "backend/http/session_store.h"

namespace backend {

class HttpClientProvider;
class OrderedDelegatingHandler;

using HandlerList = std::vector<std::shared_ptr<OrderedDelegatingHandler>>;

struct SyncManifestExperiment {
    std::string Key;
    std::string Variant;
    int Version = 0;
};

/// Everything that one start of the backend client consists of. The API clients, the stages and the calls under way
/// share it, so it outlives a shutdown for as long as one of them needs it.
struct InternalClientConfig {
    backend::NetClientConfig NetClientConfig;
    InMemorySessionStore SessionStore;
    std::shared_ptr<backend::HttpClientProvider> HttpClientProvider;
    std::shared_ptr<IRequestIdFactory> RequestIdFactory = std::make_shared<backend::RequestIdFactory>();
    /// May add to, drop from or replace the library's stages before the chain is built.
    std::function<HandlerList(HandlerList)> HandlersInterceptor;

    /// The version of the game data that is loaded.
    int SpecVersion() const;
    /// The experiment that the loaded game data belongs to, if any.
    std::vector<SyncManifestExperiment> Experiments() const;
};

using SharedConfig = std::shared_ptr<InternalClientConfig>;

}  // namespace backend
