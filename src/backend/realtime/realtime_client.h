#pragma once

#include <map>

#include "backend/http/internal_client_config.h"
#include "backend/realtime/realtime_frame_codec.h"
#include "backend/realtime/realtime_transport.h"

namespace backend {

class RealtimeClient;

namespace RealtimeCloseCodePolicy {
constexpr bool RequiresReauthentication(RealtimeCloseCode code) {
    return code == RealtimeCloseCode::PolicyViolation;
}
constexpr bool ShouldReconnect(RealtimeCloseCode code) {
    return code != RealtimeCloseCode::UnsupportedData && !RequiresReauthentication(code);
}
}  // namespace RealtimeCloseCodePolicy

struct RealtimeSendResult {
    bool Sent = false;
    std::string ReqId;  ///< The gateway's reply carries it too; pairing them is the caller's business.
};

using RealtimeTransportFactory = std::function<std::shared_ptr<IRealtimeTransport>(
    const std::string& url, const std::string& sessionId, const RealtimeClientOptions& options)>;

/// One room: it gets the frames whose "roomId" is its id.
class RealtimeChannel {
public:
    RealtimeChannel(std::weak_ptr<RealtimeClient> client, std::string id)
        : _client(std::move(client)), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    bool IsClosed() const { return _closed; }

    /// The frame goes out as it is: the caller writes its "roomId".
    engine::Task<RealtimeSendResult> SendAsync(base::Json frame);
    /// The frame that is sent after every connect and reconnect, to join the room again. Null clears it.
    void SetResumeFrame(base::Json frame);
    const std::shared_ptr<base::Json>& ResumeFrame() const { return _resumeFrame; }
    void Close();

    engine::Event<const RealtimeMessage&> OnMessage;

private:
    std::weak_ptr<RealtimeClient> _client;
    std::string _id;
    std::shared_ptr<base::Json> _resumeFrame;
    bool _closed = false;
};

/// Keeps one connection to the realtime gateway under the current session. It reconnects with a doubling delay,
/// measures the round trip, routes frames to their channels, and starts over when the session changes.
class RealtimeClient : public std::enable_shared_from_this<RealtimeClient> {
public:
    static constexpr std::string_view RealtimePath = "/ws";
    static constexpr double GracefulCloseTimeoutSeconds = 3;
    static constexpr int HandshakeFailureHintThreshold = 3;

    /// Without a factory it connects over a WebSocket.
    explicit RealtimeClient(SharedConfig config, RealtimeTransportFactory factory = nullptr);
    ~RealtimeClient();

    bool IsConnected() const { return _transport && _transport->IsOpen(); }
    int LatencyMs() const { return _latencyMs; }
    int PongCount() const { return _pongCount; }

    /// Ends when the client has stopped trying. A second call joins the first.
    engine::Task<> ConnectAsync();
    engine::Task<> CloseAsync();
    /// Drops the connection for good, without waiting.
    void Dispose();

    std::shared_ptr<RealtimeChannel> Channel(const std::string& channelId);

    /// A frame without a "reqId" gets one, and keeps it when it is sent again.
    engine::Task<RealtimeSendResult> SendAsync(base::Json& frame);
    engine::Task<RealtimeSendResult> SendAsync(base::Json&& frame) { return SendAsync(frame); }
    template <base::Record Frame>
    engine::Task<RealtimeSendResult> SendAsync(const Frame& record) {
        try {
            return SendAsync(base::ToJson(record));
        } catch (const base::JsonError& error) {
            return Refuse(error.what());
        }
    }

    engine::Event<> OnConnected;
    engine::Event<RealtimeCloseCode> OnDisconnected;
    engine::Event<int> OnReconnecting;  ///< With the attempt's number, from 1.
    engine::Event<const std::string&> OnTransportError;
    /// The session is missing or refused, or handshakes keep failing. Saving a new session starts the client again.
    engine::Event<> OnAuthenticationLost;
    /// The frames that no channel takes.
    engine::Event<const RealtimeMessage&> OnMessage;

private:
    friend class RealtimeChannel;
    class HandshakeStreak;

    /// One connection of a run.
    struct Attempt {
        engine::CancellationSource run;
        int attemptsUsedBefore = 0;
        IRealtimeTransport* transport = nullptr;

        int AttemptsUsed() const { return transport->WasOpened() ? 0 : attemptsUsedBefore; }
    };

    const RealtimeClientOptions& Options() const { return _config->NetClientConfig.Realtime; }
    std::string BuildUrl() const;
    float BackoffSeconds(int attempt) const;

    engine::Task<> Run(engine::CancellationSource run);
    engine::Task<> KeepConnected(engine::CancellationSource run);
    engine::Task<> RunAttempt(Attempt attempt);
    void StopIfFinal(Attempt attempt, RealtimeCloseCode code);
    engine::Task<> PingLoop(engine::CancellationToken token);
    engine::Task<> ResendResumeFrames();
    engine::Task<RealtimeSendResult> SendRaw(base::Json frame);
    engine::Task<RealtimeSendResult> Refuse(std::string reason);

    void HandleOpened();
    void HandleClosed(const Attempt& attempt, RealtimeCloseCode code);
    void HandleBinary(const std::string& bytes);
    void HandleSessionChanged(const std::optional<SessionInfo>& session);

    engine::Task<> CloseCore();
    engine::Task<> Restart();

    SharedConfig _config;
    RealtimeTransportFactory _transportFactory;
    std::map<std::string, std::shared_ptr<RealtimeChannel>> _channels;
    std::shared_ptr<IRealtimeTransport> _transport;
    std::string _connectedSessionId;
    engine::CancellationSource _runCts;
    engine::Task<> _runTask;
    std::int64_t _pingSentAtMs = 0;
    int _latencyMs = 0;
    int _pongCount = 0;
    bool _awaitingReauth = false;
    int _closingDepth = 0;
    int _restartGeneration = 0;  ///< Lets a restart see that a close or another restart has overtaken it.
};

}  // namespace backend
