// Desktop stand-ins for the services that a phone build reports to. Each writes what it is given to the ReportFile,
// leaving out the keys that it is started with and the device's id.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/json.h"

namespace platform {

QS_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther);

/// Takes events whose parameters are all text. The crash reporter belongs to the same vendor and starts with it.
class EventAnalytics {
public:
    static constexpr std::string_view kName = "event_analytics";

    /// Answers on the next frame.
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) const;
    void StartCollecting() const;
    void SetUserId(std::string_view userId) const;
    void LogEvent(std::string_view name, base::Json parameters) const;

    DependencyStatus Dependencies = DependencyStatus::Available;
};

class CrashReporter {
public:
    static constexpr std::string_view kName = "crash_reporter";

    void StartCollecting() const;
    void SetCustomKey(std::string_view key, std::string_view value) const;
    void SetUserId(std::string_view userId) const;
    void Log(std::string_view line) const;
    void RecordException(std::string_view description) const;
};

/// Takes events with typed values, adds its super properties to each, and keeps properties of the user.
class PropertyAnalytics {
public:
    static constexpr std::string_view kName = "property_analytics";
    static constexpr std::string_view kDeviceIdKey = "device_unique_id";

    enum AutoEvent { kAppStart = 1, kAppEnd = 2, kAppCrash = 16, kAppInstall = 32 };

    struct Config {
        std::string AppId;
        std::string ReceiverUrl;
        bool IsDebug = false;
        bool IsLogging = false;
        int AutoEvents = 0;
    };

    void Start(const Config& config) const;
    void ShareWithAttribution() const;
    void Login(std::string_view accountId) const;
    void SetSuperProperties(base::Json properties) { _superProperties = std::move(properties); }
    void Track(std::string_view name, const base::Json& parameters) const;
    void UserSet(base::Json properties) const;
    void UserSetOnce(base::Json properties) const;
    void UserAdd(base::Json properties) const;

private:
    base::Json _superProperties = base::Json::Object{};
};

/// Tells which advertisement an installation came from.
class InstallAttribution {
public:
    static constexpr std::string_view kName = "attribution";

    void Init(std::string_view developerKey, std::string_view appId) const;
    void SetCustomerUserId(std::string_view deviceId) const;
    void StartSending() const;
    void SendEvent(std::string_view name, base::Json values = {}) const;
};

/// The social network's count of app activations.
class SocialActivation {
public:
    static constexpr std::string_view kName = "social_network";

    bool IsInitialized() const { return _isInitialized; }
    /// Completes on the next frame.
    void Init(std::function<void()> onComplete);
    void ActivateApp() const;

private:
    bool _isInitialized = false;
};

}  // namespace platform
