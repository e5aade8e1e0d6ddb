#pragma once

#include <deque>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/net/client_web_socket.h"

namespace backend {

/// The close codes of RFC 6455. A peer may send others.
enum class WebSocketCloseCode {
    NotSet = 0,
    Normal = 1000,
    Away,
    ProtocolError,
    UnsupportedData,
    Undefined,
    NoStatus,
    Abnormal,
    InvalidData,
    PolicyViolation,
    TooBig,
    MandatoryExtension,
    ServerError,
    TlsHandshakeFailure = 1015,
};

enum class WebSocketState { Connecting, Open, Closing, Closed };

/// One connection, used once: it puts incoming messages together under a size limit, sends through a queue, and never
/// waits long for a silent peer to close. Everything happens on the main thread. Hold it in a shared_ptr.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    static constexpr double CloseHandshakeTimeout = 3;
    /// A peer that stops reading cannot make the queue grow beyond this: further sends give false.
    static constexpr size_t kMaxQueuedBytes = 16 << 20;

    /// Throws unless the scheme is "ws" or "wss".
    explicit WebSocket(std::string_view url, platform::HttpHeaders headers = {});

    /// Ends only when the connection has.
    engine::Task<> Connect();

    /// True once sent; false when the socket is not open, or the message was dropped.
    engine::Task<bool> Send(std::string bytes) { return Enqueue(std::move(bytes), false); }
    engine::Task<bool> SendText(std::string text) { return Enqueue(std::move(text), true); }

    /// Lets the queue drain, then closes and waits for the peer's answer. A socket has one close: later calls join it.
    engine::Task<> Close(WebSocketCloseCode code = WebSocketCloseCode::Normal, std::string reason = {});
    /// The same without waiting for the answer, which the receive loop takes.
    engine::Task<> CloseOutput(WebSocketCloseCode code = WebSocketCloseCode::Normal, std::string reason = {});
    void CancelConnection();
    void AbandonBeforeConnect() { CancelConnection(); }

    WebSocketState State() const;
    WebSocketCloseCode CloseCode() const { return _closeCode; }
    bool WasOpened() const { return _wasOpened; }

    size_t MaxMessageBytes = 4 << 20;
    std::chrono::milliseconds KeepAliveInterval = std::chrono::seconds(30);

    engine::Event<> OnOpen;
    engine::Event<const std::string&, bool> OnMessage;  ///< The bytes, and whether they are text.
    engine::Event<const std::string&> OnError;
    engine::Event<WebSocketCloseCode> OnClose;

private:
    enum class PeerAnswer { Await, Leave };

    struct OutgoingMessage {
        std::string Payload;
        bool IsText;
        engine::CompletionSource<bool> Completion;
    };

    engine::Task<> Complete(std::shared_ptr<platform::SocketStep> step);
    engine::Task<WebSocketCloseCode> Receive();
    engine::Task<bool> Enqueue(std::string payload, bool isText);
    engine::Task<> Drain();
    /// Returns how many waited behind the one that was being sent.
    size_t DropQueue();
    engine::Task<> CloseOnce(WebSocketCloseCode code, std::string reason, PeerAnswer answer);
    engine::Task<> RunClose(WebSocketCloseCode code, std::string reason, PeerAnswer answer);

    platform::Uri _uri;
    platform::HttpHeaders _headers;
    std::unique_ptr<platform::ClientWebSocket> _socket;
    engine::CancellationSource _tokenSource;
    std::deque<OutgoingMessage> _sendQueue;  ///< The first is being sent.
    size_t _queuedBytes = 0;
    bool _closingOutput = false;
    engine::Task<> _closeInFlight;
    WebSocketCloseCode _closeCode = WebSocketCloseCode::NotSet;
    bool _wasOpened = false;
};

/// False when that much real time passes before the condition holds.
engine::Task<bool> HoldsWithin(double seconds, std::function<bool()> condition);

}  // namespace backend
