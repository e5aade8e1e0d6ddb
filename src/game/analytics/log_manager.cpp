// The services behind the catalogue: their start, the user's identity and properties, and the path of an event.
// The events themselves are in log_events.cpp.
#include "game/analytics/log_manager.h"

#include "base/date_time.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/analytics/analytics_settings.h"
#include "game/analytics/parameter_text.h"
#include "game/analytics/player_facts.h"
#include "platform/platform.h"
#include "platform/reporting/reporting_services.h"

namespace game {
namespace {

using base::Json;
using engine::Engine;
using framework::kiv;
using platform::CrashReporter;
using platform::EventAnalytics;
using platform::PropertyAnalytics;

/// What outlives a restart of the game, unlike the manager's node.
struct Shared {
    // Set at the end of a successful dependency check; SetAnalyticsUserId waits for it.
    bool isRuntimeInitialized = false;
    // Set once the user's id has been handed over; it opens the event service and the crash
    // reporter to the calls below.
    bool isInitialized = false;
    Json superProperties = Json::Object{};
    // The last value sent for each key by UserPropertySetIfChanged, held in memory only.
    Json lastUserSetValues = Json::Object{};
};

/// The common parameters that are also kept as properties of the user.
constexpr std::string_view kUserProperties[] = {"total_play_time", "total_session_count", "daily_visit_count",
                                                "best_stage",      "current_stage",       "ad_count",
                                                "user_level"};

Shared& State() {
    return Engine::Service<Shared>();
}

PropertyAnalytics& Properties() {
    return Engine::Service<PropertyAnalytics>();
}

Json Single(std::string_view key, Json value) {
    return Json::Object{{std::string(key), std::move(value)}};
}

// Expects the name as TrackPropertyEvent builds it, prefixed and in lower case. The skip concerns
// the property service alone; the event service still gets the event.
bool IsSkippedPropertyEvent(std::string_view name) {
    return name == "te_purchase_low_tier";
}

// On failure the flag stays false, so SetAnalyticsUserId goes on waiting and LogAnalyticsEvent
// drops its events, while the property service works on regardless.
void OnDependenciesChecked(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
        kiv::LogErrorFormat("Could not resolve all {0} dependencies: {1}", EventAnalytics::kName, status);
        return;
    }
    const platform::Platform& device = platform::Platform::Current();
    const CrashReporter& crashes = Engine::Service<CrashReporter>();
    Engine::Service<EventAnalytics>().StartCollecting();
    crashes.StartCollecting();
    crashes.SetCustomKey("version", device.AppVersion());
    crashes.SetCustomKey("zone", "live");
    crashes.SetCustomKey("language", base::EnumName(device.Language()));
    // Comes last because it releases the waiting SetAnalyticsUserId, which must find both services
    // already collecting.
    State().isRuntimeInitialized = true;
}

// The property service is started before the first scene because SetDefaultUserProperties, hooked
// after it, already sends to that service. The chain stops at the first registration that returns
// false.
[[maybe_unused]] const bool kIsHooked =
    Engine::AddStartUpHook(engine::StartUp::BeforeFirstScene, LogManager::RuntimeInitPropertyService) &&
    Engine::AddStartUpHook(engine::StartUp::AfterFirstScene, LogManager::RuntimeInit) &&
    Engine::AddStartUpHook(engine::StartUp::AfterFirstScene, LogManager::SetDefaultUserProperties);

}  // namespace

QS_COMPONENT(LogManager);

void LogManager::RuntimeInitPropertyService() {
    const AnalyticsSettings settings = AnalyticsSettings::Read();
    Properties().Start({.AppId = settings.PropertyAppId,
                        .ReceiverUrl = settings.PropertyReceiverUrl,
                        .AutoEvents = PropertyAnalytics::kAppStart | PropertyAnalytics::kAppEnd |
                                      PropertyAnalytics::kAppCrash | PropertyAnalytics::kAppInstall});
    Properties().ShareWithAttribution();
    // Both stores are emptied at start-up, so the first common parameters of a run are sent as
    // user properties again even if they have not changed.
    State().superProperties = Json::Object{};
    State().lastUserSetValues = Json::Object{};
}

void LogManager::RuntimeInit() {
    if (IsAnalyticsRuntimeInitialized() || IsAnalyticsInitialized()) return;
    kiv::Log("[LogManager] Starting the analytics runtime");
    Engine::Service<EventAnalytics>().CheckDependencies(OnDependenciesChecked);
}

void LogManager::SetDefaultUserProperties() {
    constexpr Text kInstallDate = "install_date";
    std::string installDate = platform::Prefs().GetString(kInstallDate);
    // An empty preference marks the first start. The date is stored then, and later starts send
    // the stored one instead of a new one.
    if (installDate.empty()) {
        installDate = base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToString(TIME_PATTERN);
        platform::Prefs().SetString(kInstallDate, installDate);
    }
    UserPropertySet(kInstallDate, installDate);

    const platform::Platform& device = platform::Platform::Current();
    Properties().UserSet(Json::Object{{"device_model", device.DeviceModel()},
                                      {"os_version", device.OperatingSystem()},
                                      {"app_version", device.AppVersion()},
                                      {"platform", "Android"},
                                      {"install_date", installDate},
                                      {std::string(PropertyAnalytics::kDeviceIdKey), device.DeviceId()}});
}

bool LogManager::IsAnalyticsRuntimeInitialized() {
    return State().isRuntimeInitialized;
}

bool LogManager::IsAnalyticsInitialized() {
    return State().isInitialized;
}

void LogManager::PropertyServiceLogin(Text accountId) {
    Properties().Login(accountId);
    Properties().ShareWithAttribution();
    ApplySuperProperties();
}

// Takes the id by value because the coroutine may be suspended for long, and a reference could
// dangle by then. Once a call has succeeded, later ones return at once, even with another id.
engine::Task<> LogManager::SetAnalyticsUserId(std::string uid) {
    if (IsAnalyticsInitialized()) co_return;
    co_await engine::WaitUntil(IsAnalyticsRuntimeInitialized);
    Engine::Service<EventAnalytics>().SetUserId(uid);
    Engine::Service<CrashReporter>().SetUserId(uid);
    State().isInitialized = true;
    kiv::Log("[LogManager] Analytics initialised");
}

// Only collects the value; the service sees it after the next ApplySuperProperties.
void LogManager::SetSuperProperties(Text key, Json value) {
    State().superProperties.Set(key, std::move(value));
}

void LogManager::ApplySuperProperties() {
    Properties().SetSuperProperties(State().superProperties);
}

void LogManager::UserPropertySet(Text key, Json value) {
    Properties().UserSet(Single(key, std::move(value)));
}

void LogManager::UserPropertySetOnce(Text key, Json value) {
    Properties().UserSetOnce(Single(key, std::move(value)));
}

// Spares the service repeated values. A direct UserPropertySet does not update the remembered
// value, so a key should be written by one of the two only: otherwise a return to the remembered
// value would go unsent.
void LogManager::UserPropertySetIfChanged(Text key, Json value) {
    const Json* last = State().lastUserSetValues.Find(key);
    if (last && *last == value) return;
    UserPropertySet(key, value);
    // The value is moved only here, after the comparison and the sending have used it.
    State().lastUserSetValues.Set(key, std::move(value));
}

void LogManager::UserPropertyAdd(Text key, Json amount) {
    Properties().UserAdd(Single(key, std::move(amount)));
}

void LogManager::AddPurchaseUserProperties(double usdPrice) {
    UserPropertyAdd("pay_amount", usdPrice);
    // The default amount of 1 makes this a counter of purchases.
    UserPropertyAdd("pay_count");
    UserPropertySet("is_paid_user", true);
    UserPropertySet("last_paid_time", framework::TimeSystem::Inst()->CurrentTime().ToString(TIME_PATTERN));
}

void LogManager::CrashReportLog(Text line) {
    if (IsAnalyticsInitialized()) Engine::Service<CrashReporter>().Log(line);
}

void LogManager::CrashReportException(const std::exception_ptr& error) {
    if (IsAnalyticsInitialized()) {
        Engine::Service<CrashReporter>().RecordException(engine::DescribeError(error));
    } else {
        kiv::LogError("[LogManager] The crash reporter is not initialised");
    }
}

// The local log gets the name in any case; the crash reporter gets it only after initialisation.
void LogManager::APPEVENT_CRASH(Text name) {
    kiv::LogErrorFormat("APPEVENT_CRASH:: {0}", name);
    CrashReportLog(name);
}

// The common parameters are merged first so that both services receive the same set. The property
// service is given events from the start, the event service only after the user's id is set.
void LogManager::ReportCustom(Text name, Json parameters) {
    SetCommonParam(parameters);
    TrackPropertyEvent(name, parameters);
    LogAnalyticsEvent(name, parameters);
}

void LogManager::SetCommonParam(Json& parameters) {
    // Until the save is ready, events go out with just their own parameters.
    if (!player_facts::IsSaveReady()) return;
    for (const auto& [key, value] : player_facts::CommonParameters()) {
        parameters.Set(key, value);
        SetSuperProperties(key, value);
    }
    // Reads the values back from the merged parameters, so each name in kUserProperties has to be
    // among the common ones.
    for (const Text key : kUserProperties) UserPropertySetIfChanged(key, parameters[key]);
    ApplySuperProperties();
}

void LogManager::TrackPropertyEvent(Text name, const Json& parameters) {
    // "STAGE_START" is tracked as "te_stage_start", whereas the event service gets the name
    // unchanged.
    const std::string trackedName = "te_" + base::ToLower(name);
    if (!name.empty() && !IsSkippedPropertyEvent(trackedName)) Properties().Track(trackedName, parameters);
}

void LogManager::LogAnalyticsEvent(Text name, const Json& parameters) {
    if (!IsAnalyticsInitialized()) return;
    Json::Object texts;
    // The event service receives every value as text, so numbers and flags keep their type only in
    // the property service.
    for (const auto& [key, value] : parameters.AsObject()) texts.emplace_back(key, ParameterText(value));
    engine::Guarded([&] { Engine::Service<EventAnalytics>().LogEvent(name, std::move(texts)); });
}

// A return counts as a new login after at least 60 seconds of real time: paused at 100 and resumed
// at 170 reports LOGIN, resumed at 130 does not. Play time is flushed on the pause already, since
// the game may never be resumed.
void LogManager::OnFireApplicationPause(bool isPaused) {
    const double now = Time::Now(engine::Clock::Real);
    if (isPaused) {
        _pausedTime = now;
        player_facts::FlushPlayTime();
    } else if (player_facts::IsSaveReady() && _pausedTime && now - *_pausedTime >= RESUME_LOGIN_THRESHOLD_SEC) {
        // Clearing the time keeps a second resume without a pause in between from reporting
        // another login.
        _pausedTime.reset();
        LOGIN(LOGIN_TYPE_RESUME);
    }
}

void LogManager::OnFireApplicationQuit() {
    player_facts::FlushPlayTime();
}

}  // namespace game
