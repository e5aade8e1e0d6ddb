/*
 * Turns a checked configuration into shared state, an HTTP provider and the game's own clients,
 * and takes them down again. `_internalConfig` is the hub: the provider, `CreateClients` and the
 * realtime client are handed the same object. The getters fall back to empty values without it,
 * while `Realtime` insists on a finished `Startup`.
 */
#include "backend/http/net_client_manager_base.h"

#include "backend/http/http_client_provider.h"
#include "backend/logging/net_logger.h"
#include "backend/realtime/realtime_client.h"

namespace backend {

// The derived part is already gone here, so the virtual `ClearClients` cannot be called; only the
// connections are ended.
NetClientManagerBase::~NetClientManagerBase() {
    EndConnections();
}

void NetClientManagerBase::Startup(NetClientConfig config) {
    if (_isStarted) throw std::logic_error("NetClientManager is already started.");
    if (!config.IsValid()) throw std::invalid_argument("NetClientConfig has missing required fields.");

    NetLogger::SetLogEnabled(config.EnabledLog);
    _cancellationTokenSource.emplace();
    _internalConfig = std::make_shared<InternalClientConfig>(std::move(config));
    // Must come before the provider and the clients are built, as they are handed the
    // configuration that this hook may change.
    ConfigureInternal(*_internalConfig);
    _internalConfig->HttpClientProvider = std::make_shared<HttpClientProvider>(_internalConfig);
    CreateClients(_internalConfig);
    _isStarted = true;
}

void NetClientManagerBase::Shutdown() {
    if (!_isStarted) return;
    EndConnections();
    ClearClients();
    _internalConfig.reset();
    NetLogger::SetLogEnabled(false);
    _isStarted = false;
}

void NetClientManagerBase::EndConnections() {
    if (_internalConfig && _internalConfig->HttpClientProvider) _internalConfig->HttpClientProvider->Dispose();
    // The member is emptied before `Cancel` runs, so a repeated call finds nothing left to cancel.
    if (auto source = std::exchange(_cancellationTokenSource, std::nullopt)) source->Cancel();
    if (const auto realtime = std::exchange(_realtime, nullptr)) realtime->Dispose();
}

engine::CancellationToken NetClientManagerBase::Token() const {
    return _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken();
}

std::optional<SessionInfo> NetClientManagerBase::Session() const {
    return _internalConfig ? _internalConfig->SessionStore.Current() : std::nullopt;
}

std::string NetClientManagerBase::BaseUrl() const {
    return _internalConfig ? _internalConfig->NetClientConfig.BaseUrl : "";
}

// Points into the configuration, so it must not be kept past `Shutdown`.
InMemorySessionStore* NetClientManagerBase::SessionStore() const {
    return _internalConfig ? &_internalConfig->SessionStore : nullptr;
}

std::shared_ptr<RealtimeClient> NetClientManagerBase::Realtime() {
    if (!_isStarted) throw std::logic_error("NetClientManager is not started. Call Startup first.");
    if (!_realtime) _realtime = std::make_shared<RealtimeClient>(_internalConfig);
    return _realtime;
}

}  // namespace backend
