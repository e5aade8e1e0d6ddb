#pragma once

#include "backend/http/internal_client_config.h"
#include "engine/async/cancellation.h"
#include "engine/engine.h"

namespace backend {

class RealtimeClient;

/// Owns the backend client between `Startup` and `Shutdown`, which may alternate any number of times. Nothing of a
/// session survives a shutdown, and the calls under way end as cancelled on the next frame. A game derives its facade
/// from this and builds its API clients in `CreateClients`.
class NetClientManagerBase {
public:
    NetClientManagerBase() = default;
    NetClientManagerBase(const NetClientManagerBase&) = delete;
    NetClientManagerBase& operator=(const NetClientManagerBase&) = delete;
    virtual ~NetClientManagerBase();

    /// Throws when it is started already or the configuration is incomplete.
    void Startup(NetClientConfig config);
    void Shutdown();
    bool IsStarted() const { return _isStarted; }

    /// Cancelled by `Shutdown`.
    engine::CancellationToken Token() const;
    std::optional<SessionInfo> Session() const;
    std::string BaseUrl() const;
    /// Null when not started.
    InMemorySessionStore* SessionStore() const;
    /// Made on first use. Throws when not started.
    std::shared_ptr<RealtimeClient> Realtime();

    const SharedConfig& InternalConfigForTest() const { return _internalConfig; }
    bool RealtimeCreatedForTest() const { return _realtime != nullptr; }

protected:
    /// The place to set `HandlersInterceptor`.
    virtual void ConfigureInternal(InternalClientConfig& /*internalConfig*/) {}
    virtual void CreateClients(const SharedConfig& internalConfig) = 0;
    virtual void ClearClients() = 0;

private:
    void EndConnections();

    std::optional<engine::CancellationSource> _cancellationTokenSource;
    SharedConfig _internalConfig;
    std::shared_ptr<RealtimeClient> _realtime;
    bool _isStarted = false;
};

/// Makes the derived owner the engine's only one.
template <class T>
class SingletonForTidewell : public NetClientManagerBase {
public:
    static T& Instance() { return engine::Engine::Service<T>(); }
    static bool IsInstanceCreated() { return engine::Engine::FindService<T>() != nullptr; }
};

}  // namespace backend
