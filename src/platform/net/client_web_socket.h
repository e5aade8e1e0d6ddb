#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_headers.h"
#include "platform/net/uri.h"

namespace platform {

/// One step of a `ClientWebSocket`, which ends during a later `Poll`.
struct SocketStep {
    bool IsDone = false;
    std::optional<std::string> Error;
};

/// A piece of an incoming message, or the peer's close.
struct SocketReceipt : SocketStep {
    std::string Bytes;
    bool IsText = false;
    bool IsEndOfMessage = false;
    bool IsClose = false;
    std::optional<int> CloseStatus;
};

/// One client WebSocket connection, "ws" or "wss" with the certificate verified. It has no thread: its steps advance
/// inside `Poll`. At most one receive, one send and one close may be under way at a time.
class ClientWebSocket {
public:
    enum class State { None, Connecting, Open, CloseSent, Closed, Aborted };

    static constexpr size_t kReceiveBufferBytes = 65536;

    /// With a `keepAlive` above zero an idle connection is pinged that often, and dropped when the peer stays silent.
    static std::unique_ptr<ClientWebSocket> Create(const Uri& uri, const HttpHeaders& headers,
                                                   std::chrono::milliseconds keepAlive);

    virtual ~ClientWebSocket() = default;

    virtual State GetState() const = 0;

    virtual std::shared_ptr<SocketStep> Connect() = 0;
    /// Takes up to `kReceiveBufferBytes`. The peer's close is answered before it is reported.
    virtual std::shared_ptr<SocketReceipt> Receive() = 0;
    virtual std::shared_ptr<SocketStep> Send(std::string payload, bool isText) = 0;
    /// Sends the close message; done when the peer has answered it.
    virtual std::shared_ptr<SocketStep> Close(int code, const std::string& reason) = 0;
    /// Drops the connection. Steps under way fail.
    virtual void Abort() = 0;

    virtual void Poll() = 0;
};

}  // namespace platform
