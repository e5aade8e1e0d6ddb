// The events of the in-house reporter, and how one becomes the JSON that the service reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/json.h"
#include "base/record.h"

namespace game {

QS_ENUM(EnumAdType, rewarded, interstitial);
QS_ENUM(EnumAdMediation, none, primary, secondary);

struct VelmoraAdInfo {
    EnumAdType ad_type = EnumAdType::rewarded;
    EnumAdMediation mediation = EnumAdMediation::none;
    std::string ad_network;
    std::string ad_unit_id;
    std::string ad_placement;
    double revenue = 0.0;
};

/// One event: who it is from, and its own parameters. The functions below make each kind.
struct ReqBase {
    ReqBase(std::string_view eventName, base::Json::Object parameters);

    std::string event_name;
    std::optional<std::string> token;
    std::string device_id;
    int64_t custom_user_id;
    std::string bundle_id;
    std::string app_version;
    std::string platform = "android";
    base::Json event_params;

    QS_FIELDS(event_name, token, device_id, custom_user_id, bundle_id, app_version, platform, event_params)
};

struct LoadingProgress {
    int step = 0;
    /// Seconds, summed over the requests that succeeded.
    double successResponseTime = 0.0;
    int successCount = 0;
    int failCount = 0;
};

ReqBase DeviceSpecInfo();
ReqBase ReqSession(int64_t firstStartUnixSeconds);
ReqBase ReqUserInfo(int64_t uid, std::string_view storeCountry);
ReqBase ReqProgress(int step, bool isFirstPlay, int totalPlaySeconds);
ReqBase ReqAdStart(const VelmoraAdInfo& ad);
ReqBase ReqAdClicked(const VelmoraAdInfo& ad);
ReqBase ReqAdReward(const VelmoraAdInfo& ad);
ReqBase ReqAdRevenuePaid(const VelmoraAdInfo& ad);
ReqBase ReqInappPurchase(std::string_view orderId, std::string_view productId, std::string_view currencyCode,
                         double price, std::string_view receipt);
ReqBase ReqInappPurchaseFailed(std::string_view reason, std::string_view itemId, std::string_view at,
                               std::string_view orderId);
ReqBase ReqPlayCount(std::string_view type);
ReqBase ReqLoadingProgress(const LoadingProgress& progress);
ReqBase ReqGeneratedUID(int64_t uid);
ReqBase ReqGeneratedServerUID(int64_t serverUid, std::string_view server);
ReqBase ReqCustom(std::string_view eventName);

/// Values that are merged into events as text. Keys ignore case, and cannot be those of a record's own members.
class CustomValues {
public:
    CustomValues() = default;
    explicit CustomValues(const base::Json::Object& values);

    void Set(std::string_view key, const base::Json& value);
    void Remove(std::string_view key);
    void Clear() { _values.clear(); }
    void WriteInto(base::Json& parameters) const;

private:
    base::Json::Object _values;
};

/// What goes into every event but the heartbeat.
struct DictCustomValue {
    static DictCustomValue& Get();

    /// The game's.
    CustomValues DictCustomFixedValue;
    /// The in-house libraries', which win over the game's.
    CustomValues DictInternalCustomFixedValue;
};

namespace VAppEventJson {
base::Json ConvertJObject(const ReqBase& record, const CustomValues* custom = nullptr);
/// Without custom values this is the record alone, with nothing merged in.
std::string ConvertJson(const ReqBase& record, const CustomValues* custom = nullptr);
}  // namespace VAppEventJson

}  // namespace game
