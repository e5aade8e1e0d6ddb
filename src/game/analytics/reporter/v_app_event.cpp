/*
 * Runs the reporter from launch onwards. A start-up hook calls AppEventInitialize, which restores
 * the stored level, counts the launch, starts the heartbeat and asks the service for its settings;
 * the reply then replaces the level. Reports made through the public methods pass a check of that
 * level, go to a dispatcher or, for custom events, a buffer, and are then shown to the listeners
 * of RequestEventHandler. Until initialization is done, such reports are dropped silently.
 */
#include "game/analytics/reporter/v_app_event.h"

#include "base/strings.h"
#include "engine/engine.h"
#include "game/analytics/reporter/device_info.h"
#include "game/analytics/reporter/dispatchers.h"
#include "game/analytics/reporter/identity.h"
#include "platform/platform.h"

namespace game {
namespace {

using base::Json;
using engine::Engine;
using platform::Prefs;

// These keys name values already stored on players' devices. With a changed key the old value is
// no longer found, so a known device would count as new.
constexpr std::string_view kFirstStartKey = "AnalyticsAppStart-first-1234";
constexpr std::string_view kStartCountKey = "AnalyticsAppStart-1234";
constexpr std::string_view kStateKey = "AnalyticsAppEnabled-1234";
constexpr std::string_view kDeviceDescribedKey = "AnalyticsDeviceSpecInfo-1234";
constexpr double kHeartbeatSeconds = 60.0;

constexpr EnumEventState kBasic = EnumEventState::EndOperation;
constexpr EnumEventState kOther = EnumEventState::Operation;

int64_t GetFirstStartTime() {
    // Written once and then read back, so later launches get the same time. Milliseconds are cut
    // to whole seconds, 1999 becoming 1, and text that cannot be parsed gives 0.
    if (!Prefs().HasKey(kFirstStartKey)) {
        Prefs().SetString(kFirstStartKey, std::to_string(engine::Time::UnixMilliseconds() / 1000));
    }
    return base::ParseInt64(Prefs().GetString(kFirstStartKey)).value_or(0);
}

// The constant exists for its initializer, which registers the hook while statics are being set
// up.
[[maybe_unused]] const bool kIsHooked = Engine::AddStartUpHook(engine::StartUp::BeforeFirstScene, [] {
    VAppEvent::Get().AppEventInitialize();
    ProgressStepTimeManager::Init();
});

}  // namespace

VAppEvent& VAppEvent::Get() {
    return Engine::Service<VAppEvent>();
}

void VAppEvent::AppEventInitialize() {
    if (_isInitialized) return;
    const int64_t firstStart = GetFirstStartTime();
    // Until the service answers, the level of the last launch applies; a first launch starts with
    // all events.
    _eventState = Prefs().GetInt(kStateKey, kAllEvents);
    _appStartCount = Prefs().GetInt(kStartCountKey) + 1;
    Prefs().SetInt(kStartCountKey, _appStartCount);

    // This and the heartbeat ask HasState rather than IsOpenFor, so they work before
    // _isInitialized is set, but they need the level loaded above.
    NetReqDeviceSpecInfo();
    RunSession(firstStart).Forget();
    RequestSettings();
    UIDManager::Get().Initialize();
    // Must be true before the listener is added, since OnUID reports through IsOpenFor.
    _isInitialized = true;
    VAppAuth::Get().OnUID.AddListener(this, &VAppEvent::OnUID);
}

// Sent at every launch, until the service has accepted it once.
void VAppEvent::NetReqDeviceSpecInfo() {
    if (!HasState(kBasic) || Prefs().GetInt(kDeviceDescribedKey) == 1) return;
    const ReqBase record = DeviceSpecInfo();
    // The flag is written in the reply's callback, so a launch without a successful reply leaves
    // the next one to try again.
    NetDispatcher::Post(record, [](const std::string&) { Prefs().SetInt(kDeviceDescribedKey, 1); });
    RequestEventHandler.Dispatch(record);
}

engine::Task<> VAppEvent::RunSession(int64_t firstStartUnixSeconds) {
    // The first heartbeat goes out without a wait. The level is asked on each round, so a change
    // takes effect within a minute without restarting the loop.
    while (true) {
        if (HasState(kBasic)) NetDispatcher::Post(ReqSession(firstStartUnixSeconds));
        co_await engine::DelayReal(kHeartbeatSeconds);
    }
}

void VAppEvent::RequestSettings() {
    const Json body = Json::Object{{"token", base::ToJson(VAppAuth::Get().Token())}};
    const auto apply = [this](const std::string& reply) { SetSetting(reply); };
    NetDispatcher::RequestPost(NetDispatcher::kSettingsPath, body.Dump(), apply, 1).Forget();
}

void VAppEvent::SetSetting(const std::string& reply) {
    const std::optional<Json> settings = Json::TryParse(reply);
    // A reply that is not a JSON object changes nothing, and the stored level stays.
    if (!settings || !settings->IsObject()) return;
    BufferDispatcher::Get().SetSetting(*settings);
    const Json& enabled = (*settings)["enabled"];
    // A missing or non-numeric "enabled" means all events. A 2 leaves just the basic ones, and a
    // number other than 1 or 2 stops both levels.
    SetState(enabled.IsNumber() ? base::SaturateCast<int>(enabled.AsDouble()) : kAllEvents);
}

void VAppEvent::SetState(int state) {
    _eventState = state;
    Prefs().SetInt(kStateKey, state);
}

bool VAppEvent::HasState(EnumEventState level) const {
    return _eventState == kAllEvents || (_eventState == kBasicEvents && level == kBasic);
}

int64_t VAppEvent::UID() const {
    // An ID of 0 given to SetUID still counts as set and hides VAppAuth's.
    return _uid.value_or(VAppAuth::Get().UID());
}

void VAppEvent::OnUID(int64_t uid) {
    if (uid != 0) ReportUserInfo(uid);
}

void VAppEvent::Report(EnumEventState level, const ReqBase& record) {
    if (!IsOpenFor(level)) return;
    NetDispatcher::Post(record);
    RequestEventHandler.Dispatch(record);
}

void VAppEvent::ReportAd(const ReqBase& record) {
    if (!IsOpenFor(kBasic)) return;
    NetDispatcher::PostAsync(record);
    RequestEventHandler.Dispatch(record);
}

void VAppEvent::ReportProgress(int step, bool isFirstPlay) {
    // Checked here as well as in Report, so the play time is not read for an event that would be
    // dropped.
    if (IsOpenFor(kBasic)) Report(kBasic, ReqProgress(step, isFirstPlay, ProgressStepTimeManager::GetTime()));
}

void VAppEvent::ReportInAppPurchase(Text orderId, Text productId, Text currencyCode, double price, Text receipt) {
    Report(kBasic, ReqInappPurchase(orderId, productId, currencyCode, price, receipt));
}

void VAppEvent::ReportInAppPurchaseFailed(Text reason, Text itemId, Text at, Text orderId) {
    Report(kBasic, ReqInappPurchaseFailed(reason, itemId, at, orderId));
}

void VAppEvent::ReportPlayCount(Text type) {
    if (!type.empty()) Report(kBasic, ReqPlayCount(type));
}

void VAppEvent::ReportGeneratedUID(int64_t uid) {
    Report(kBasic, ReqGeneratedUID(uid));
}

void VAppEvent::ReportGeneratedServerUID(int64_t serverUid, Text server) {
    Report(kBasic, ReqGeneratedServerUID(serverUid, server));
}

void VAppEvent::ReportLoadingProgress(const LoadingProgress& progress) {
    if (UIDManager::Get().IsDeviceVersionFirstByDeviceUniqueIdentifier) Report(kOther, ReqLoadingProgress(progress));
}

void VAppEvent::ReportUserInfo(int64_t uid) {
    Report(kOther, ReqUserInfo(uid, StoreInfo::GetStoreCountryCode()));
}

void VAppEvent::ReportCustom(Text eventName, const Json::Object& values) {
    if (!IsOpenFor(kOther)) return;
    const ReqBase record = ReqCustom(eventName);
    const CustomValues custom(values);
    // The pointer is valid only until this method returns. Listeners below get the record without
    // the custom values.
    BufferDispatcher::Get().Add(record, &custom);
    RequestEventHandler.Dispatch(record);
}

void VAppEvent::FlushBuffer() {
    BufferDispatcher::Get().FlushBuffer();
}

}  // namespace game
