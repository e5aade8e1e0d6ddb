// How the in-house reporter's events reach its service: each in an envelope with a digest, at once or through a buffer.
// Nothing is kept on the device: what cannot be delivered is dropped without a word. With no base address in the
// settings, nothing is posted at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/async/task.h"

namespace game {

class CustomValues;
struct ReqBase;

namespace Crypto {
/// The MD5 of the salt and the text, in lower-case hex.
std::string GetHash(std::string_view text);
/// {"hash": ..., "data": ...}
base::Json GetCryptoJObject(base::Json data);
}  // namespace Crypto

namespace NetDispatcher {

inline constexpr std::string_view kSettingsPath = "/spec.php";
inline constexpr std::string_view kEventPath = "/stream.php";
/// Seconds of real time.
inline constexpr double RetryDelay = 1.0;

using OnSuccess = std::function<void(const std::string& reply)>;

void Post(const ReqBase& record, OnSuccess onSuccess = {}, int maxTries = 1);
/// Tries once, even when the network seems to be away.
void PostAsync(const ReqBase& record);
engine::Task<> RequestPost(std::string_view path, std::string body, OnSuccess onSuccess, int maxTries);

}  // namespace NetDispatcher

/// Gathers events, and posts them together on a timer or when there are enough.
class BufferDispatcher {
public:
    static constexpr double DefaultDelay = 1.0;
    static constexpr int DefaultBufferCount = 10;
    static constexpr int DefaultMaxTryCount = 2;

    /// The first use starts the timer.
    static BufferDispatcher& Get();

    BufferDispatcher();

    void Add(const ReqBase& record, const CustomValues* custom);
    /// Posts what there is, with one try.
    void FlushBuffer() { Post(1); }
    /// Takes "delay", "buffer" and "try" from the service's settings. A missing one goes back to its default.
    void SetSetting(const base::Json& reply);

private:
    void Update();
    void Post(int maxTries);
    engine::Task<> PostOnTimer();

    double _bufferDelay = DefaultDelay;
    int _bufferCount = DefaultBufferCount;
    int _maxTryCount = DefaultMaxTryCount;
    base::Json::Array _buffer;
};

}  // namespace game
