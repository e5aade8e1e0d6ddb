/*
 * Builds the reporter's events as plain records and turns them into JSON. The Req functions supply
 * an event name and its parameters, while the ReqBase constructor adds the sender's identity from
 * shared services, so a record shows who the sender was when it was made. CustomValues holds
 * further parameters as text. VAppEventJson merges those into a copy of the record just before it
 * is written out, and the order of merging decides which value wins when the same key occurs
 * twice.
 */
#include "game/analytics/reporter/records.h"

#include <algorithm>

#include "base/format.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "game/analytics/parameter_text.h"
#include "game/analytics/reporter/device_info.h"
#include "game/analytics/reporter/identity.h"
#include "game/analytics/reporter/v_app_event.h"
#include "platform/hardware.h"
#include "platform/platform.h"

namespace game {
namespace {

using base::Json;
using platform::Platform;
using Text = std::string_view;

// Shared by ReqSession, which makes the heartbeat, and ConvertJObject, which recognises it by this
// name and keeps custom values out of it.
constexpr Text kSessionEvent = "session";

// Refuses an empty key and four names of record members. Case is ignored, so "Device_ID" is turned
// away just like "device_id".
bool IgnoreEventName(Text key) {
    constexpr Text kOwnMembers[] = {"", "device_id", "bundle_id", "app_version", "platform"};
    return std::ranges::any_of(kOwnMembers, [key](Text member) { return base::EqualsIgnoreCase(key, member); });
}

// A desktop's network, when it has one, is a local one.
bool IsWifi() {
    return Platform::Current().IsReachable();
}

// Shared by the four ad events, so they carry the same six parameters. Blank texts are sent as
// empty ones and enums by name, while revenue stays a number.
Json::Object ParamAdInfo(const VelmoraAdInfo& ad) {
    const auto unlessBlank = [](Text text) { return base::IsBlank(text) ? Text() : text; };
    return {{"ad_type", base::EnumName(ad.ad_type)},        {"mediation", base::EnumName(ad.mediation)},
            {"ad_network", unlessBlank(ad.ad_network)},     {"ad_unit_id", unlessBlank(ad.ad_unit_id)},
            {"ad_placement", unlessBlank(ad.ad_placement)}, {"revenue", ad.revenue}};
}

}  // namespace

// The user ID comes from VAppEvent, which prefers one given to SetUID over that of VAppAuth. It is
// read here once, so a record that waits in a buffer does not follow a later change.
ReqBase::ReqBase(Text eventName, Json::Object parameters)
    : event_name(eventName),
      token(VAppAuth::Get().Token()),
      device_id(Platform::Current().DeviceId()),
      custom_user_id(VAppEvent::Get().UID()),
      bundle_id(Platform::Current().PackageId()),
      app_version(Platform::Current().AppVersion()),
      event_params(std::move(parameters)) {}

ReqBase DeviceSpecInfo() {
    using std::to_string;
    // Read once, so the processor and memory values below come from the same reading. Numbers are
    // sent as text in this event.
    const platform::Hardware hardware = platform::Hardware::Read();
    // The desktop does not tell the pixel density or anything about the graphics card.
    return {"device_spec_info",
            {{"device_model", Platform::Current().DeviceModel()},
             {"os_version", Platform::Current().OperatingSystem()},
             {"display_width", base::ToString(engine::Screen::Size().x)},
             {"display_height", base::ToString(engine::Screen::Size().y)},
             {"dpi", "0"},
             {"cpu_name", hardware.ProcessorName},
             {"cpu_core", to_string(hardware.ProcessorCount)},
             {"cpu_clock", to_string(hardware.ProcessorMegahertz)},
             {"system_memory", to_string(hardware.MemoryMegabytes)},
             {"gpu_memory", "0"},
             {"gpu_name", ""},
             {"gpu_version", ""},
             {"gpu_max_texture_size", "0"},
             {"language", LanguageHelper::LanguageTo2LetterISOCode()}}};
}

ReqBase ReqSession(int64_t firstStartUnixSeconds) {
    return {kSessionEvent, {{"first_open_date_utc", firstStartUnixSeconds}}};
}

ReqBase ReqUserInfo(int64_t uid, Text storeCountry) {
    ReqBase record("user_info", {{"store_country", storeCountry}, {"network_code", CarrierInfo::GetNetworkOperator()}});
    // Replaces the ID that the constructor took from VAppEvent, because the uid being reported may
    // differ from one set through SetUID.
    record.custom_user_id = uid;
    return record;
}

ReqBase ReqProgress(int step, bool isFirstPlay, int totalPlaySeconds) {
    return {"progress",
            {{"step", step},
             {"init", isFirstPlay},
             {"device_model", Platform::Current().DeviceModel()},
             {"network_code", CarrierInfo::GetNetworkOperator()},
             {"is_wifi", IsWifi()},
             {"total_play_time_sec", totalPlaySeconds}}};
}

ReqBase ReqAdStart(const VelmoraAdInfo& ad) {
    return {"ad_start", ParamAdInfo(ad)};
}

ReqBase ReqAdClicked(const VelmoraAdInfo& ad) {
    return {"ad_clicked", ParamAdInfo(ad)};
}

ReqBase ReqAdReward(const VelmoraAdInfo& ad) {
    return {"ad_reward", ParamAdInfo(ad)};
}

ReqBase ReqAdRevenuePaid(const VelmoraAdInfo& ad) {
    return {"ad_revenue_paid", ParamAdInfo(ad)};
}

// The price is sent as text, unlike the revenue of an ad, which is sent as a number.
ReqBase ReqInappPurchase(Text orderId, Text productId, Text currencyCode, double price, Text receipt) {
    return {"inapp_purchase",
            {{"order_id", orderId},
             {"product_id", productId},
             {"currency_code", currencyCode},
             {"currency_price", base::ToString(price)},
             {"receipt", receipt}}};
}

// All four arguments are of the same type, so the compiler will not notice a swapped pair. The
// itemId goes out under the key "id".
ReqBase ReqInappPurchaseFailed(Text reason, Text itemId, Text at, Text orderId) {
    return {"inapp_purchase_failed", {{"order_id", orderId}, {"reason", reason}, {"at", at}, {"id", itemId}}};
}

ReqBase ReqPlayCount(Text type) {
    return {"play_count", {{"type", type}}};
}

// The response time is a sum: 6 seconds over 4 successes means 1.5 seconds per request. The uid is
// VAppAuth's own, so it can differ from the record's custom_user_id when SetUID was used.
ReqBase ReqLoadingProgress(const LoadingProgress& progress) {
    return {"loading_progress",
            {{"device_model", Platform::Current().DeviceModel()},
             {"network_code", CarrierInfo::GetNetworkOperator()},
             {"step", progress.step},
             {"success_response_time", base::ToString(progress.successResponseTime, "F4")},
             {"success_count", progress.successCount},
             {"fail_count", progress.failCount},
             {"is_wifi", IsWifi()},
             {"uid", VAppAuth::Get().UID()},
             {"app_start_count", VAppEvent::Get().AppStartCount()},
             {"device_first_login", UIDManager::Get().IsDeviceFirstLogin},
             {"locale", base::EnumName(Platform::Current().Language())}}};
}

ReqBase ReqGeneratedUID(int64_t uid) {
    return {"generated_user_id", {{"uid", uid}}};
}

ReqBase ReqGeneratedServerUID(int64_t serverUid, Text server) {
    return {"generated_server_id", {{"server_uid", serverUid}, {"server", server}}};
}

ReqBase ReqCustom(Text eventName) {
    return {eventName, {}};
}

// Goes through Set, so refused names are dropped and, of two keys that differ only in case, the
// later one stays.
CustomValues::CustomValues(const Json::Object& values) {
    for (const auto& [key, value] : values) Set(key, value);
}

void CustomValues::Set(Text key, const Json& value) {
    if (IgnoreEventName(key)) return;
    // Removing before appending keeps one entry per key whatever its case: "Level" followed by
    // "level" leaves just "level" with the newer value.
    Remove(key);
    _values.emplace_back(key, ParameterText(value));
}

void CustomValues::Remove(Text key) {
    std::erase_if(_values, [key](const Json::Member& entry) { return base::EqualsIgnoreCase(entry.first, key); });
}

void CustomValues::WriteInto(Json& parameters) const {
    for (const auto& [key, value] : _values) parameters.Set(key, value);
}

DictCustomValue& DictCustomValue::Get() {
    return engine::Engine::Service<DictCustomValue>();
}

Json VAppEventJson::ConvertJObject(const ReqBase& record, const CustomValues* custom) {
    // Works on a copy, so the caller can still hand the unmerged record to others.
    ReqBase merged = record;
    // Set before the check for the heartbeat, so that event carries the store as well.
    merged.event_params.Set("store_market", StoreMarketInfo::StoreName());
    if (record.event_name != kSessionEvent) {
        // Later writes win: if the game, the libraries and the caller all set "mode", the caller's
        // value is sent.
        DictCustomValue::Get().DictCustomFixedValue.WriteInto(merged.event_params);
        DictCustomValue::Get().DictInternalCustomFixedValue.WriteInto(merged.event_params);
        if (custom) custom->WriteInto(merged.event_params);
    }
    return base::ToJson(merged);
}

std::string VAppEventJson::ConvertJson(const ReqBase& record, const CustomValues* custom) {
    // An empty but non-null custom still takes the merging path, so the store and the fixed values
    // go in. A null one skips both.
    return custom ? ConvertJObject(record, custom).Dump() : base::ToJsonText(record);
}

}  // namespace game
