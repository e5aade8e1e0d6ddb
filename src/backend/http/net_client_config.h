#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class FieldList;
}

namespace backend {

class DelegatingHandler;

/// The store that the app was installed from.
enum class StoreMap { Unspecified, GooglePlay, OneStore, Amazon, AppleAppStore, GalaxyStore };

namespace HttpConst {
inline constexpr int TimeoutSeconds = 300;
}

/// The section "backend" of the settings. The server must use the same two labels.
struct BackendSettings {
    std::string BaseUrl;  ///< Without a path of its own.
    std::string LegacyHmacLabel;
    std::string LegacyAesLabel;

    static BackendSettings Current();
    void Fields(base::FieldList& fields);
};

struct RealtimeClientOptions {
    float AppPingIntervalSeconds = 10;  ///< 0 or less: no pings.
    bool AutoReconnect = true;
    int MaxReconnectAttempts = 0;  ///< 0 or less: no limit.
    float ReconnectDelaySeconds = 1;
    float MaxReconnectDelaySeconds = 30;
    int MaxMessageBytes = 526'364;  ///< The largest frame of the codec.
    float KeepAliveIntervalSeconds = 10;
    /// How long handshakes must keep failing before the session is suspected.
    float HandshakeFailureHintMinSeconds = 15;
};

/// What the application tells the backend client when it starts it.
struct NetClientConfig {
    static constexpr int MaxTimeoutSeconds = 2'147'483;

    std::string BaseUrl;
    StoreMap Store = StoreMap::Unspecified;
    std::string Version;
    std::string BundleName;
    bool EnabledLog = false;
    /// The application's own stages, which join the chain just inside the status capture.
    std::vector<std::shared_ptr<DelegatingHandler>> Handlers;
    RealtimeClientOptions Realtime;
    int TimeoutSeconds = HttpConst::TimeoutSeconds;

    bool IsValid() const;
};

}  // namespace backend
