/*
 * Records what outside services would be told as lines in the report file, and answers callers as
 * if those services were there. Reports go through ReportFile::Write under kName, with the
 * operation or event name beside it. A caller that passes a callback gets it through
 * CallNextFrame, after the call has returned. Only SocialActivation changes state of its own here,
 * when its Init completes.
 */
#include "platform/reporting/reporting_services.h"

#include "engine/async/task.h"
#include "platform/reporting/report_file.h"

namespace platform {
namespace {

using base::Json;

// The callback is taken by value, so it lives in the coroutine while that is suspended; a
// reference could dangle once the caller returns.
engine::Task<> CallNextFrame(std::function<void()> callback) {
    co_await engine::NextFrame();
    callback();
}

}  // namespace

void EventAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked) const {
    // The status is copied now, so a change to Dependencies before the next frame does not alter
    // the answer, and the lambda does not need this object.
    CallNextFrame([onChecked = std::move(onChecked), status = Dependencies] { onChecked(status); }).Forget();
}

void EventAnalytics::StartCollecting() const {
    ReportFile::Get().Write(kName, "start");
}

void EventAnalytics::SetUserId(std::string_view userId) const {
    ReportFile::Get().Write(kName, "set_user_id", userId);
}

void EventAnalytics::LogEvent(std::string_view name, Json parameters) const {
    ReportFile::Get().Write(kName, name, std::move(parameters));
}

void CrashReporter::StartCollecting() const {
    ReportFile::Get().Write(kName, "start");
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) const {
    ReportFile::Get().Write(kName, "set_custom_key", Json::Object{{std::string(key), value}});
}

void CrashReporter::SetUserId(std::string_view userId) const {
    ReportFile::Get().Write(kName, "set_user_id", userId);
}

void CrashReporter::Log(std::string_view line) const {
    ReportFile::Get().Write(kName, "log", line);
}

void CrashReporter::RecordException(std::string_view description) const {
    ReportFile::Get().Write(kName, "exception", description);
}

void PropertyAnalytics::Start(const Config& config) const {
    ReportFile::Get().Write(kName, "start",
                            Json::Object{{"debug", config.IsDebug}, {"auto_events", config.AutoEvents}});
}

void PropertyAnalytics::ShareWithAttribution() const {
    ReportFile::Get().Write(kName, "share_with_attribution");
}

void PropertyAnalytics::Login(std::string_view accountId) const {
    ReportFile::Get().Write(kName, "login", accountId);
}

void PropertyAnalytics::Track(std::string_view name, const Json& parameters) const {
    // Works on a copy, so the super properties stay as they are. The event's own parameters win:
    // "level" 1 there and "level" 2 here are reported as 2.
    Json merged = _superProperties;
    for (const auto& [key, value] : parameters.AsObject()) merged.Set(key, value);
    ReportFile::Get().Write(kName, name, std::move(merged));
}

void PropertyAnalytics::UserSet(Json properties) const {
    // The device's id is what a guest logs in with, so it is not written down.
    if (properties.Contains(kDeviceIdKey)) properties.Set(kDeviceIdKey, "(withheld)");
    ReportFile::Get().Write(kName, "user_set", std::move(properties));
}

void PropertyAnalytics::UserSetOnce(Json properties) const {
    ReportFile::Get().Write(kName, "user_set_once", std::move(properties));
}

void PropertyAnalytics::UserAdd(Json properties) const {
    ReportFile::Get().Write(kName, "user_add", std::move(properties));
}

void InstallAttribution::Init(std::string_view /*developerKey*/, std::string_view appId) const {
    // The developer key is left out of the report.
    ReportFile::Get().Write(kName, "init", Json::Object{{"app_id", appId}});
}

void InstallAttribution::SetCustomerUserId(std::string_view /*deviceId*/) const {
    // Notes that an id was set, but not the id.
    ReportFile::Get().Write(kName, "set_customer_user_id");
}

void InstallAttribution::StartSending() const {
    ReportFile::Get().Write(kName, "start");
}

void InstallAttribution::SendEvent(std::string_view name, Json values) const {
    ReportFile::Get().Write(kName, name, std::move(values));
}

void SocialActivation::Init(std::function<void()> onComplete) {
    CallNextFrame([this, onComplete = std::move(onComplete)] {
        // Set before the callback, which may already ask for it. The lambda holds this, so the
        // object has to live until the callback has run.
        _isInitialized = true;
        onComplete();
    }).Forget();
}

void SocialActivation::ActivateApp() const {
    ReportFile::Get().Write(kName, "activate_app");
}

}  // namespace platform
