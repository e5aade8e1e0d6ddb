#include "backend/realtime/realtime_transport.h"

#include "backend/http/http_message.h"
#include "base/strings.h"

namespace backend {

RealtimeWebSocketTransport::RealtimeWebSocketTransport(const std::string& url, const std::string& sessionId,
                                                       const RealtimeClientOptions& options) {
    if (sessionId.empty()) throw std::invalid_argument("sessionId must not be empty.");
    platform::HttpHeaders handshakeHeaders;
    handshakeHeaders.Add(HeaderNames::SessionId, sessionId);
    _socket = std::make_shared<WebSocket>(BuildHandshakeUrl(url, sessionId, UseQuerySessionFallback), handshakeHeaders);
    _socket->MaxMessageBytes = std::max(options.MaxMessageBytes, 0);
    _socket->KeepAliveInterval = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<float>(std::max(options.KeepAliveIntervalSeconds, 0.f)));
}

std::string RealtimeWebSocketTransport::BuildHandshakeUrl(const std::string& url, const std::string& sessionId,
                                                          bool useQuerySessionFallback) {
    if (!useQuerySessionFallback || url.empty() || sessionId.empty()) return url;
    return url + (base::Contains(url, "?") ? '&' : '?') + "sessionId=" + base::UrlEscape(sessionId);
}

engine::Task<> RealtimeWebSocketTransport::RunAsync() {
    if (_shutdownRequested) co_return;
    _socket->OnOpen.AddListener(this, [this] { OnOpened.Dispatch(); });
    _socket->OnMessage.AddListener(this, &RealtimeWebSocketTransport::HandleMessage);
    _socket->OnError.AddListener(this, [this](const std::string& message) { OnError.Dispatch(message); });
    _socket->OnClose.AddListener(this, [this](RealtimeCloseCode code) { OnClosed.Dispatch(code); });
    co_await _socket->Connect();
    // A send may still fail after the connection, and so after this transport, has ended.
    _socket->OnError.RemoveListeners(this);
}

void RealtimeWebSocketTransport::HandleMessage(const std::string& data, bool isText) {
    if (isText) {
        OnError.Dispatch("Unexpected text frame from realtime gateway.");
    } else {
        OnBinary.Dispatch(data);
    }
}

engine::Task<> RealtimeWebSocketTransport::CloseAsync() {
    _shutdownRequested = true;
    return _socket->CloseOutput();
}

void RealtimeWebSocketTransport::Cancel() {
    _shutdownRequested = true;
    _socket->CancelConnection();
}

}  // namespace backend
