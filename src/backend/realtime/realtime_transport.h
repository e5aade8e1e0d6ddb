#pragma once

#include "backend/http/net_client_config.h"
#include "backend/realtime/web_socket.h"

namespace backend {

using RealtimeCloseCode = WebSocketCloseCode;

/// Carries the realtime client's frames for one connection attempt.
class IRealtimeTransport : public std::enable_shared_from_this<IRealtimeTransport> {
public:
    virtual ~IRealtimeTransport() = default;

    virtual bool IsOpen() const = 0;
    virtual bool WasOpened() const = 0;
    virtual RealtimeCloseCode CloseCode() const = 0;

    /// Ends only when the connection has.
    virtual engine::Task<> RunAsync() = 0;
    virtual engine::Task<bool> SendAsync(std::string payload) = 0;
    virtual engine::Task<> CloseAsync() = 0;
    virtual void Cancel() = 0;

    engine::Event<> OnOpened;
    engine::Event<RealtimeCloseCode> OnClosed;
    engine::Event<const std::string&> OnBinary;
    engine::Event<const std::string&> OnError;
};

/// The transport over a WebSocket, which shows the session in its handshake and takes binary messages only.
class RealtimeWebSocketTransport final : public IRealtimeTransport {
public:
    /// For gateways behind something that drops headers. Off, because addresses end up in logs.
    static constexpr bool UseQuerySessionFallback = false;

    RealtimeWebSocketTransport(const std::string& url, const std::string& sessionId,
                               const RealtimeClientOptions& options);

    static std::string BuildHandshakeUrl(const std::string& url, const std::string& sessionId,
                                         bool useQuerySessionFallback);

    bool IsOpen() const override { return _socket->State() == WebSocketState::Open; }
    bool WasOpened() const override { return _socket->WasOpened(); }
    RealtimeCloseCode CloseCode() const override { return _socket->CloseCode(); }

    engine::Task<> RunAsync() override;
    engine::Task<bool> SendAsync(std::string payload) override { return _socket->Send(std::move(payload)); }
    engine::Task<> CloseAsync() override;
    void Cancel() override;

private:
    void HandleMessage(const std::string& data, bool isText);

    std::shared_ptr<WebSocket> _socket;
    bool _shutdownRequested = false;
};

}  // namespace backend
