/*
 * Wraps records in JSON envelopes and posts them as text to the service. A record sent by itself
 * goes through NetDispatcher; those given to BufferDispatcher wait in its buffer and leave
 * together as one JSON array, when their number or the timer says so. The Post functions start
 * coroutines without awaiting them, so callers go on without a result, and a success is told
 * through onSuccess if one is given.
 */
#include "game/analytics/reporter/dispatchers.h"

#include "base/crypto.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "game/analytics/analytics_settings.h"
#include "game/analytics/reporter/records.h"
#include "platform/net/web_service.h"
#include "platform/platform.h"

namespace game {
namespace {

using base::Json;

Json Envelope(const ReqBase& record, const CustomValues* custom = nullptr) {
    return Crypto::GetCryptoJObject(VAppEventJson::ConvertJObject(record, custom));
}

bool HasService() {
    return !AnalyticsSettings::Read().ReporterBaseUrl.empty();
}

/// The reply, or none when the post failed.
engine::Task<std::optional<std::string>> PostOnce(std::string_view path, std::string body) {
    constexpr int kTimeoutSeconds = 30;
    const auto operation =
        platform::WebService::Current().Start({.Method = "POST",
                                               .Url = AnalyticsSettings::Read().ReporterBaseUrl.append(path),
                                               .Headers = {{"Content-Type", "application/json"}},
                                               .Body = std::move(body),
                                               .TimeoutSeconds = kTimeoutSeconds});
    std::optional<platform::WebResponse> response;
    // Asks once a frame whether the reply is in, so even a quick one takes at least one frame.
    while (!response) {
        co_await engine::NextFrame();
        response = operation->Poll();
    }
    // Integer division lets 200 to 299 through: 204 / 100 is 2, but 301 / 100 is 3.
    co_return response->Status / 100 == 2 ? std::optional(response->Body) : std::nullopt;
}

double NumberOr(const Json& value, double fallback) {
    return value.IsNumber() ? value.AsDouble() : fallback;
}

}  // namespace

std::string Crypto::GetHash(std::string_view text) {
    return base::ToHex(base::Md5(base::AsBytes(AnalyticsSettings::Read().ReporterSalt.append(text))));
}

Json Crypto::GetCryptoJObject(Json data) {
    // The digest has to be taken before the next line moves data away.
    std::string hash = GetHash(data.Dump());
    return Json::Object{{"hash", std::move(hash)}, {"data", std::move(data)}};
}

void NetDispatcher::Post(const ReqBase& record, OnSuccess onSuccess, int maxTries) {
    RequestPost(kEventPath, Envelope(record).Dump(), std::move(onSuccess), maxTries).Forget();
}

void NetDispatcher::PostAsync(const ReqBase& record) {
    if (HasService()) PostOnce(kEventPath, Envelope(record).Dump()).Forget();
}

// With maxTries at 2, a failed first try is followed by a wait of one second and a last try.
// Reachability is checked only at the start. The path is a view kept across the waits, so its text
// must outlive them; the body is held by value.
engine::Task<> NetDispatcher::RequestPost(std::string_view path, std::string body, OnSuccess onSuccess, int maxTries) {
    if (!HasService() || !platform::Platform::Current().IsReachable()) co_return;
    for (int tries = 0; tries < maxTries; ++tries) {
        if (tries > 0) co_await engine::DelayReal(RetryDelay);
        const std::optional<std::string> reply = co_await PostOnce(path, body);
        if (!reply) continue;
        if (onSuccess) onSuccess(*reply);
        break;
    }
}

BufferDispatcher& BufferDispatcher::Get() {
    return engine::Engine::Service<BufferDispatcher>();
}

BufferDispatcher::BufferDispatcher() {
    PostOnTimer().Forget();
}

void BufferDispatcher::Add(const ReqBase& record, const CustomValues* custom) {
    _buffer.push_back(Envelope(record, custom));
    Update();
}

void BufferDispatcher::SetSetting(const Json& reply) {
    _bufferDelay = NumberOr(reply["delay"], DefaultDelay);
    _bufferCount = base::SaturateCast<int>(NumberOr(reply["buffer"], DefaultBufferCount));
    _maxTryCount = base::SaturateCast<int>(NumberOr(reply["try"], DefaultMaxTryCount));
    // A lower count may already be reached: with 6 events waiting, a change from 10 to 5 posts
    // them now.
    Update();
}

void BufferDispatcher::Update() {
    if (std::ssize(_buffer) >= _bufferCount) Post(_maxTryCount);
}

void BufferDispatcher::Post(int maxTries) {
    if (_buffer.empty()) return;
    // The buffer is emptied as the body is built, so an event added during the post starts a new
    // batch and is not sent twice.
    NetDispatcher::RequestPost(NetDispatcher::kEventPath, Json(std::exchange(_buffer, {})).Dump(), {}, maxTries)
        .Forget();
}

engine::Task<> BufferDispatcher::PostOnTimer() {
    while (true) {
        // The delay is read anew in each round, so a changed setting counts from the next wait.
        co_await engine::DelayReal(_bufferDelay);
        Post(_maxTryCount);
    }
}

}  // namespace game
