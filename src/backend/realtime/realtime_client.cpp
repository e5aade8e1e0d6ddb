/*
 * Keeps a gateway connection alive through a cancellable run. ConnectAsync starts the run, which
 * reads the session, opens a transport, waits for it to end, and then stops or tries again after a
 * growing delay. Incoming frames go to the channel with their id, or else to the client's own
 * event; outgoing ones pass through SendRaw. Closing and restarting cancel the run and wait for
 * it, while a generation counter and a closing depth decide whether a restart may still connect.
 */
#include "backend/realtime/realtime_client.h"

#include <algorithm>
#include <cmath>

#include "base/crypto.h"
#include "base/strings.h"

namespace backend {
namespace {

using engine::Time;

// Changing the default limit in the options or the codec's limit alone stops the build.
static_assert(RealtimeClientOptions().MaxMessageBytes == RealtimeFrameCodec::MaxWireBytes);

constexpr std::string_view kReqIdKey = "reqId";

std::shared_ptr<IRealtimeTransport> MakeWebSocketTransport(const std::string& url, const std::string& sessionId,
                                                           const RealtimeClientOptions& options) {
    return std::make_shared<RealtimeWebSocketTransport>(url, sessionId, options);
}

std::string IdOf(const std::optional<SessionInfo>& session) {
    return session ? session->SessionId : "";
}

}  // namespace

engine::Task<RealtimeSendResult> RealtimeChannel::SendAsync(base::Json frame) {
    const auto client = _client.lock();
    return client ? client->SendAsync(frame) : engine::CompletedTask(RealtimeSendResult());
}

void RealtimeChannel::SetResumeFrame(base::Json frame) {
    // Each call makes a new object, so ResendResumeFrames can tell by the pointer that a frame was
    // replaced.
    _resumeFrame = frame.IsNull() ? nullptr : std::make_shared<base::Json>(std::move(frame));
}

void RealtimeChannel::Close() {
    if (std::exchange(_closed, true)) return;
    _resumeFrame.reset();
    OnMessage.RemoveAllListeners();
    // A copy of the id, because this may end the channel.
    if (const auto client = _client.lock()) client->_channels.erase(std::string(_id));
}

/// A refused handshake does not say why. When nothing else has happened for long, the session is the likely cause.
class RealtimeClient::HandshakeStreak {
public:
    /// True once for each streak, when it has become that long.
    bool Note(const IRealtimeTransport& ended, float minSeconds) {
        // A handshake that succeeded, or a close with a definite code, clears the count, the start
        // time and the reported flag.
        if (ended.WasOpened() || ended.CloseCode() != RealtimeCloseCode::Abnormal) {
            *this = {};
            return false;
        }
        const double now = Time::Now(engine::Clock::Real);
        if (++_failures == 1) _startedAt = now;
        // With a minimum of 8 seconds, failures at 0, 4 and 10 seconds report on the third: three
        // failures, 10 seconds apart. Further failures stay silent until the streak is cleared.
        const bool isSuspicious = _failures >= HandshakeFailureHintThreshold && now - _startedAt >= minSeconds;
        return isSuspicious && !std::exchange(_isReported, true);
    }

private:
    int _failures = 0;
    double _startedAt = 0;
    bool _isReported = false;
};

RealtimeClient::RealtimeClient(SharedConfig config, RealtimeTransportFactory factory)
    : _config(std::move(config)), _transportFactory(factory ? std::move(factory) : MakeWebSocketTransport) {
    _config->SessionStore.Changed.AddListener(this, &RealtimeClient::HandleSessionChanged);
}

RealtimeClient::~RealtimeClient() {
    _config->SessionStore.Changed.RemoveListeners(this);
}

std::shared_ptr<RealtimeChannel> RealtimeClient::Channel(const std::string& channelId) {
    if (channelId.empty()) throw std::invalid_argument("channelId must not be empty.");
    auto& channel = _channels[channelId];
    // The client has to be owned by a shared_ptr; otherwise the weak pointer is empty and the
    // channel can't send.
    if (!channel) channel = std::make_shared<RealtimeChannel>(weak_from_this(), channelId);
    return channel;
}

std::string RealtimeClient::BuildUrl() const {
    const std::string_view baseUrl = _config->NetClientConfig.BaseUrl;
    constexpr std::pair<std::string_view, const char*> kSchemes[] = {{"https://", "wss://"}, {"http://", "ws://"}};
    // Trailing slashes are trimmed because RealtimePath brings its own. Another scheme throws,
    // which ends the run with OnTransportError.
    for (const auto& [web, socket] : kSchemes) {
        if (!base::StartsWithIgnoreCase(baseUrl, web)) continue;
        return std::string(socket).append(base::TrimEnd(baseUrl.substr(web.size()), "/")).append(RealtimePath);
    }
    throw std::invalid_argument("Unsupported base url scheme: " + std::string(baseUrl));
}

float RealtimeClient::BackoffSeconds(int attempt) const {
    const float first = std::max(0.f, Options().ReconnectDelaySeconds);
    // With a first delay of 2 and a maximum of 10, attempts 1 to 4 wait 2, 4, 8 and 10 seconds. A
    // maximum below the first delay is raised to it.
    return std::min(std::ldexp(first, attempt - 1), std::max(first, Options().MaxReconnectDelaySeconds));
}

engine::Task<> RealtimeClient::ConnectAsync() {
    // A cancelled run may still be winding down, so it counts as ended here and isn't joined.
    if (_runTask.IsCompleted() || _runCts.IsCancelled()) {
        _runCts = {};
        _runTask = Run(_runCts);
    }
    return _runTask;
}

engine::Task<> RealtimeClient::Run(engine::CancellationSource run) {
    try {
        // Waiting a frame lets ConnectAsync store the task before a listener can call it again.
        co_await engine::NextFrame(run.Token());
        co_await KeepConnected(run);
    } catch (const engine::Cancelled&) {
        // A close, a restart or the end of the client.
    } catch (const std::exception& error) {
        run.Cancel();
        OnTransportError.Dispatch(error.what());
    }
}

engine::Task<> RealtimeClient::KeepConnected(engine::CancellationSource run) {
    HandshakeStreak streak;
    for (int attemptNumber = 0; !run.IsCancelled();) {
        const std::string url = BuildUrl();
        const std::string sessionId = IdOf(_config->SessionStore.Current());
        if (sessionId.empty()) {
            run.Cancel();
            // The flag keeps repeated connects without a session from raising the event again.
            if (!std::exchange(_awaitingReauth, true)) OnAuthenticationLost.Dispatch();
            co_return;
        }
        _connectedSessionId = sessionId;
        _awaitingReauth = false;

        // This reference outlives RunAttempt, which clears _transport, so the close code can still
        // be read below.
        const auto transport = _transportFactory(url, sessionId, Options());
        const Attempt attempt{run, attemptNumber, transport.get()};
        co_await RunAttempt(attempt);
        if (streak.Note(*transport, Options().HandshakeFailureHintMinSeconds)) OnAuthenticationLost.Dispatch();
        if (!run.IsCancelled()) StopIfFinal(attempt, transport->CloseCode());
        if (run.IsCancelled()) co_return;

        // Failed handshakes count 1, 2, 3; after a connection that had opened, the count and the
        // delay start from 1 again.
        attemptNumber = attempt.AttemptsUsed() + 1;
        OnReconnecting.Dispatch(attemptNumber);
        co_await engine::DelayReal(BackoffSeconds(attemptNumber), run.Token());
    }
}

engine::Task<> RealtimeClient::RunAttempt(Attempt attempt) {
    IRealtimeTransport* transport = attempt.transport;
    transport->OnOpened.AddListener(this, [this, transport] {
        if (_transport.get() == transport) HandleOpened();
    });
    transport->OnBinary.AddListener(this, &RealtimeClient::HandleBinary);
    transport->OnError.AddListener(this, [this](const std::string& text) { OnTransportError.Dispatch(text); });
    transport->OnClosed.AddListener(this, [this, attempt](RealtimeCloseCode code) { HandleClosed(attempt, code); });
    _transport = transport->shared_from_this();

    auto pings = engine::CancellationSource::Linked(attempt.run.Token());
    PingLoop(pings.Token()).Forget();
    // Runs on cancellation too. A newer run may have set its own transport by then, so _transport
    // is cleared only if it is still this one.
    const engine::Defer release([&] {
        pings.Cancel();
        if (_transport.get() == transport) _transport.reset();
        transport->Cancel();
    });
    co_await transport->RunAsync();
}

void RealtimeClient::StopIfFinal(Attempt attempt, RealtimeCloseCode code) {
    if (RealtimeCloseCodePolicy::RequiresReauthentication(code)) _awaitingReauth = true;
    const int limit = Options().MaxReconnectAttempts;
    // A limit of 3 allows the first connection and three retries; a limit below 1 means no limit.
    const bool isOutOfAttempts = limit >= 1 && attempt.AttemptsUsed() >= limit;
    if (!Options().AutoReconnect || !RealtimeCloseCodePolicy::ShouldReconnect(code) || isOutOfAttempts) {
        attempt.run.Cancel();
    }
}

void RealtimeClient::HandleOpened() {
    // Gives a pong that arrives before the first ping a start time from this connection.
    _pingSentAtMs = Time::UnixMilliseconds();
    OnConnected.Dispatch();
    ResendResumeFrames().Forget();
}

void RealtimeClient::HandleClosed(const Attempt& attempt, RealtimeCloseCode code) {
    // Before the events, so that a listener who connects again starts a new run and does not join this one.
    StopIfFinal(attempt, code);
    OnDisconnected.Dispatch(code);
    if (RealtimeCloseCodePolicy::RequiresReauthentication(code)) OnAuthenticationLost.Dispatch();
}

void RealtimeClient::HandleBinary(const std::string& bytes) {
    RealtimeMessage message;
    try {
        message = RealtimeFrameCodec::Decode(bytes);
    } catch (const std::exception& error) {
        return OnTransportError.Dispatch(error.what());
    }
    if (message.Type == "pong") {
        const std::int64_t latency = Time::UnixMilliseconds() - _pingSentAtMs;
        // The wall clock can step back: a ping at 1000 and a pong at 950 give 0, not -50.
        _latencyMs = static_cast<int>(std::clamp<std::int64_t>(latency, 0, std::numeric_limits<int>::max()));
        ++_pongCount;
        return;
    }
    const auto channel = _channels.find(message.ChannelId);
    (channel == _channels.end() ? OnMessage : channel->second->OnMessage).Dispatch(message);
}

engine::Task<> RealtimeClient::PingLoop(engine::CancellationToken token) {
    if (Options().AppPingIntervalSeconds <= 0) co_return;
    // NoThrow makes a cancelled delay end the loop quietly.
    while (co_await engine::DelayReal(Options().AppPingIntervalSeconds, token).NoThrow()) {
        _pingSentAtMs = Time::UnixMilliseconds();
        co_await SendRaw(base::Json::Object{{"op", "ping"}});
    }
}

engine::Task<> RealtimeClient::ResendResumeFrames() {
    // Channels may come and go while a send is awaited, so the loop runs over a copy and skips
    // frames replaced or cleared meanwhile.
    std::vector<std::pair<std::shared_ptr<RealtimeChannel>, std::shared_ptr<base::Json>>> snapshot;
    for (const auto& [id, channel] : _channels) snapshot.emplace_back(channel, channel->ResumeFrame());
    for (const auto& [channel, frame] : snapshot) {
        if (frame && frame == channel->ResumeFrame()) co_await SendAsync(*frame);
    }
}

engine::Task<RealtimeSendResult> RealtimeClient::SendAsync(base::Json& frame) {
    if (!frame.IsObject()) return Refuse("Realtime frame is not a JSON object.");
    if (frame[kReqIdKey].ToString().empty()) frame.Set(kReqIdKey, base::Replace(base::NewGuid(), "-", ""));
    // SendRaw takes a copy, so the caller's frame, possibly a temporary, isn't needed after the
    // return.
    return SendRaw(frame);
}

engine::Task<RealtimeSendResult> RealtimeClient::Refuse(std::string reason) {
    OnTransportError.Dispatch(reason);
    co_return RealtimeSendResult();
}

engine::Task<RealtimeSendResult> RealtimeClient::SendRaw(base::Json frame) {
    RealtimeSendResult result{false, frame[kReqIdKey].ToString()};
    try {
        // The local reference keeps the transport alive during the send. Without a transport, Sent
        // stays false and no error is raised.
        if (const auto transport = _transport) {
            result.Sent = co_await transport->SendAsync(RealtimeFrameCodec::Encode(frame));
        }
    } catch (const std::exception& error) {
        OnTransportError.Dispatch(error.what());
    }
    co_return result;
}

engine::Task<> RealtimeClient::CloseAsync() {
    // Overtakes a restart that is still waiting, while the depth refuses new ones until the close
    // is done.
    ++_restartGeneration;
    ++_closingDepth;
    co_await CloseCore();
    --_closingDepth;
}

engine::Task<> RealtimeClient::CloseCore() {
    _runCts.Cancel();
    _awaitingReauth = false;
    // Copied because ConnectAsync may replace _runTask during the waits below.
    const engine::Task<> run = _runTask;
    if (const auto transport = _transport) {
        transport->CloseAsync().Forget();
        if (!co_await HoldsWithin(GracefulCloseTimeoutSeconds, [&] { return run.IsCompleted(); })) transport->Cancel();
    }
    co_await run;
}

engine::Task<> RealtimeClient::Restart() {
    if (_closingDepth > 0) co_return;
    const int generation = ++_restartGeneration;
    co_await CloseCore();
    // If two restarts overlap as generations 5 and 6, the first finds 6 here and leaves connecting
    // to the second.
    if (generation == _restartGeneration) ConnectAsync().Forget();
}

void RealtimeClient::HandleSessionChanged(const std::optional<SessionInfo>& session) {
    const bool isRunning = !_runTask.IsCompleted();
    const std::string sessionId = IdOf(session);
    if (sessionId.empty()) {
        if (isRunning) CloseAsync().Forget();
    } else if (std::exchange(_awaitingReauth, false) || (isRunning && sessionId != _connectedSessionId)) {
        Restart().Forget();
    }
}

void RealtimeClient::Dispose() {
    _config->SessionStore.Changed.RemoveListeners(this);
    ++_restartGeneration;
    // Never lowered again, so later restarts are refused for good.
    ++_closingDepth;
    _runCts.Cancel();
    _awaitingReauth = false;
    if (const auto transport = std::exchange(_transport, nullptr)) transport->Cancel();
}

}  // namespace backend
