#include "backend/realtime/web_socket.h"

#include "base/format.h"

namespace backend {
namespace {

using SocketState = platform::ClientWebSocket::State;

/// A peer that floods the connection gets no more of a frame than this.
constexpr int kMaxReceivesPerFrame = 64;

platform::Uri ParseSocketUrl(std::string_view url) {
    const platform::Uri uri = platform::Uri::Parse(url).value_or(platform::Uri());
    if (uri.Scheme != "ws" && uri.Scheme != "wss") throw std::invalid_argument("Unsupported protocol: " + uri.Scheme);
    return uri;
}

}  // namespace

engine::Task<bool> HoldsWithin(double seconds, std::function<bool()> condition) {
    engine::Stopwatch waited;
    waited.Start();
    while (!condition()) {
        if (waited.Seconds() >= seconds) co_return false;
        co_await engine::NextFrame();
    }
    co_return true;
}

WebSocket::WebSocket(std::string_view url, platform::HttpHeaders headers)
    : _uri(ParseSocketUrl(url)), _headers(std::move(headers)) {}

WebSocketState WebSocket::State() const {
    switch (_socket ? _socket->GetState() : SocketState::None) {
        case SocketState::Connecting: return WebSocketState::Connecting;
        case SocketState::Open: return WebSocketState::Open;
        case SocketState::CloseSent: return WebSocketState::Closing;
        default: return WebSocketState::Closed;
    }
}

engine::Task<> WebSocket::Connect() {
    auto closeCode = WebSocketCloseCode::Abnormal;
    try {
        _tokenSource.Token().ThrowIfCancelled();
        _socket = platform::ClientWebSocket::Create(_uri, _headers, KeepAliveInterval);
        co_await Complete(_socket->Connect());
        _wasOpened = true;
        OnOpen.Dispatch();
        closeCode = co_await Receive();
    } catch (const engine::Cancelled&) {
        // Whoever cancelled needs no error.
    } catch (const std::exception& error) {
        OnError.Dispatch(error.what());
    }
    // Not a cancel, which would hide why the sends that are still queued now fail.
    if (_socket) _socket->Abort();
    _closeCode = closeCode;
    OnClose.Dispatch(closeCode);
}

void WebSocket::CancelConnection() {
    _tokenSource.Cancel();
    if (_socket) _socket->Abort();
}

engine::Task<> WebSocket::Complete(std::shared_ptr<platform::SocketStep> step) {
    for (_socket->Poll(); !step->IsDone; _socket->Poll()) co_await engine::NextFrame(_tokenSource.Token());
    if (!step->Error) co_return;
    _tokenSource.Token().ThrowIfCancelled();
    throw std::runtime_error(*step->Error);
}

engine::Task<WebSocketCloseCode> WebSocket::Receive() {
    std::string message;
    for (std::int64_t count = 1;; ++count) {
        _tokenSource.Token().ThrowIfCancelled();
        const auto piece = _socket->Receive();
        co_await Complete(piece);
        if (piece->IsClose) {
            co_return piece->CloseStatus ? WebSocketCloseCode(*piece->CloseStatus) : WebSocketCloseCode::NoStatus;
        }
        if (message.size() + piece->Bytes.size() > MaxMessageBytes) {
            co_await Close(WebSocketCloseCode::TooBig);
            co_return WebSocketCloseCode::TooBig;
        }
        message += piece->Bytes;
        if (piece->IsEndOfMessage) OnMessage.Dispatch(std::exchange(message, {}), piece->IsText);
        if (count % kMaxReceivesPerFrame == 0) co_await engine::NextFrame();
    }
}

engine::Task<bool> WebSocket::Enqueue(std::string payload, bool isText) {
    const bool isFull = _queuedBytes + payload.size() > kMaxQueuedBytes;
    if (payload.empty() || State() != WebSocketState::Open || _closingOutput || isFull) {
        return engine::CompletedTask(false);
    }
    _queuedBytes += payload.size();
    const engine::Task<bool> sent = _sendQueue.emplace_back(std::move(payload), isText).Completion.GetTask();
    if (_sendQueue.size() == 1) Drain().Forget();
    return sent;
}

engine::Task<> WebSocket::Drain() {
    try {
        for (bool hasMore = true; hasMore;) {
            co_await Complete(_socket->Send(_sendQueue.front().Payload, _sendQueue.front().IsText));
            const OutgoingMessage sent = std::move(_sendQueue.front());
            _sendQueue.pop_front();
            _queuedBytes -= sent.Payload.size();
            // Decided first: a sender who wakes to an empty queue starts a drain of their own.
            hasMore = !_sendQueue.empty();
            sent.Completion.TrySetResult(true);
        }
    } catch (const engine::Cancelled&) {
        DropQueue();
    } catch (const std::exception& error) {
        const size_t dropped = DropQueue();
        OnError.Dispatch(dropped == 0
                             ? error.what()
                             : base::Format("{0} (대기 중이던 전송 메시지 {1}건 폐기됨)", error.what(), dropped));
    }
}

size_t WebSocket::DropQueue() {
    const auto dropped = std::exchange(_sendQueue, {});
    _queuedBytes = 0;
    for (const OutgoingMessage& message : dropped) message.Completion.TrySetResult(false);
    return dropped.size() - 1;
}

engine::Task<> WebSocket::Close(WebSocketCloseCode code, std::string reason) {
    return CloseOnce(code, std::move(reason), PeerAnswer::Await);
}

engine::Task<> WebSocket::CloseOutput(WebSocketCloseCode code, std::string reason) {
    return CloseOnce(code, std::move(reason), PeerAnswer::Leave);
}

engine::Task<> WebSocket::CloseOnce(WebSocketCloseCode code, std::string reason, PeerAnswer answer) {
    if (!std::exchange(_closingOutput, true)) _closeInFlight = RunClose(code, std::move(reason), answer);
    return _closeInFlight;
}

engine::Task<> WebSocket::RunClose(WebSocketCloseCode code, std::string reason, PeerAnswer answer) {
    const bool isDrained = co_await HoldsWithin(CloseHandshakeTimeout, [this] { return _sendQueue.empty(); });
    if (!isDrained) co_return CancelConnection();
    if (State() != WebSocketState::Open) co_return;

    const auto handshake = _socket->Close(static_cast<int>(code), reason);
    if (answer == PeerAnswer::Leave) co_return;
    const bool isAnswered = co_await HoldsWithin(CloseHandshakeTimeout, [&] {
        _socket->Poll();
        return handshake->IsDone;
    });
    if (!isAnswered || handshake->Error) CancelConnection();
}

}  // namespace backend
