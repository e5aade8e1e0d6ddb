// The in-house analytics reporter. It starts itself before the first scene, asks its service how much it wants to hear,
// describes the device once and sends a heartbeat each minute. It is separate from LogManager, which does not feed it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "game/analytics/reporter/records.h"

namespace game {

/// An event's level: the basic ones are still sent when the service has cut the others off.
enum class EnumEventState { EndOperation, Operation };

class VAppEvent {
public:
    using Text = std::string_view;

    /// The values of EventState.
    enum State { kOff = 0, kAllEvents = 1, kBasicEvents = 2 };

    static VAppEvent& Get();

    void AppEventInitialize();
    bool Initialized() const { return _isInitialized; }
    /// This launch included.
    int AppStartCount() const { return _appStartCount; }

    int EventState() const { return _eventState; }
    /// Also holds for the next launch.
    void SetState(int state);
    bool HasState(EnumEventState level) const;

    /// The one given to SetUID, or else VAppAuth's.
    int64_t UID() const;
    void SetUID(int64_t uid) { _uid = uid; }

    void ReportProgress(int step, bool isFirstPlay);
    void ReportAdStartThread(const VelmoraAdInfo& ad) { ReportAd(ReqAdStart(ad)); }
    void ReportAdClickedThread(const VelmoraAdInfo& ad) { ReportAd(ReqAdClicked(ad)); }
    void ReportAdRewardThread(const VelmoraAdInfo& ad) { ReportAd(ReqAdReward(ad)); }
    void ReportAdRevenuePaidThread(const VelmoraAdInfo& ad) { ReportAd(ReqAdRevenuePaid(ad)); }
    void ReportInAppPurchase(Text orderId, Text productId, Text currencyCode, double price, Text receipt);
    void ReportInAppPurchaseFailed(Text reason, Text itemId, Text at, Text orderId);
    void ReportPlayCount(Text type);
    void ReportGeneratedUID(int64_t uid);
    void ReportGeneratedServerUID(int64_t serverUid, Text server);
    /// Only in the first launch of a version on this device.
    void ReportLoadingProgress(const LoadingProgress& progress);
    void ReportUserInfo(int64_t uid);
    /// Buffered, unlike the others.
    void ReportCustom(Text eventName, const base::Json::Object& values);
    void FlushBuffer();

    void SetCustomFixedValue(Text key, const base::Json& value) { GameValues().Set(key, value); }
    void RemoveCustomFixedValue(Text key) { GameValues().Remove(key); }
    void RemoveAllCustomFixedValue() { GameValues().Clear(); }
    void InternalSetCustomFixedValue(Text key, const base::Json& value) { LibraryValues().Set(key, value); }
    void InternalRemoveCustomFixedValue(Text key) { LibraryValues().Remove(key); }
    void InternalRemoveAllCustomFixedValue() { LibraryValues().Clear(); }

    /// After a record has been handed on to be sent. Not for the heartbeat.
    engine::Event<const ReqBase&> RequestEventHandler;

private:
    static CustomValues& GameValues() { return DictCustomValue::Get().DictCustomFixedValue; }
    static CustomValues& LibraryValues() { return DictCustomValue::Get().DictInternalCustomFixedValue; }

    bool IsOpenFor(EnumEventState level) const { return _isInitialized && HasState(level); }
    void Report(EnumEventState level, const ReqBase& record);
    void ReportAd(const ReqBase& record);
    void NetReqDeviceSpecInfo();
    engine::Task<> RunSession(int64_t firstStartUnixSeconds);
    void RequestSettings();
    void SetSetting(const std::string& reply);
    void OnUID(int64_t uid);

    std::optional<int64_t> _uid;
    int _appStartCount = 0;
    int _eventState = kOff;
    bool _isInitialized = false;
};

}  // namespace game
