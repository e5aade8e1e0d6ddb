/*
 * Drives the ad-mediation library, with a record for each kind of ad that holds its unit id, retry
 * count and last outcome. Init starts the library, and its start event sets up rewarded ads:
 * listeners first, then the first load. Show marks an ad as under way; the hidden and
 * display-failed events end it by storing an outcome. UpdateCheckState takes that outcome, turns
 * it into a result and, after a close, requests the next ad. Failures go through RetryAfter, which
 * waits and requests again.
 */
#include "game/analytics/ads/ad_network_adapter.h"

#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/mmp_manager.h"
#include "platform/platform.h"

namespace game {
namespace {

using framework::kiv;
using platform::AdError;
using platform::AdInfo;
using platform::AdKind;
using platform::AdMediation;

// Bounds the delay, not the number of tries: after the seventh failure in a row the count starts
// again at 1.
constexpr int kLongestRetryStreak = 7;

/// What a kind of ad is called in the settings, in log lines and in the attribution funnel.
struct KindNames {
    std::string_view setting;
    std::string_view label;
    std::string_view eventPrefix;
    std::string_view requestEvent;
    std::string_view showEvent;
};

// Indexed by the numeric value of AdKind, so the rows must stay in the order of that enum.
constexpr KindNames kNames[] = {
    {"rewardedAdUnitId", "Rewarded", "OnRewardedAd", "", "va_ad_rv_initiated"},
    {"interstitialAdUnitId", "Interstitial", "OnInterstitialAd", "va_ad_interstitial_requested",
     "va_ad_interstitial_impression"},
    {"appOpenAdUnitId", "App Open", "OnAppOpenAd", "va_ad_appopen_requested", "va_ad_appopen_impression"},
    {"bannerAdUnitId", "Banner", "OnBannerAd", "va_ad_banner_requested", ""},
};

const KindNames& NamesOf(AdKind kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

// The name is put together from three parts: for a rewarded ad, "Displayed" becomes
// "OnRewardedAdDisplayedEvent".
void LogEvent(AdKind kind, std::string_view what) {
    kiv::LogFormat("{0}{1}Event", NamesOf(kind).eventPrefix, what);
}

/// A failed report is worth a crash record, but must not reach the ad library.
template <class Report>
void ReportSafely(Report report) {
    try {
        report();
    } catch (const std::exception& error) {
        LogManager::CrashReportException(std::current_exception());
        kiv::LogException(error);
    }
}

void SendAdViewEvent(const AdInfo& info) {
    MmpManager::Instance()->MmpAdView(info.AdUnitId, info.AdFormat, info.NetworkName, info.Placement, info.Revenue);
}

}  // namespace

AdNetworkAdapter::AdNetworkAdapter() {
    const base::Json& settings = platform::Platform::Current().Settings()["ads"];
    for (const AdKind kind : base::EnumValues<AdKind>()) UnitOf(kind).id = settings[NamesOf(kind).setting].ToString();
}

void AdNetworkAdapter::Init() {
    kiv::Log("[Ads] Starting the mediation library");
    // Subscribed before the start, so that the start event cannot be missed.
    AdMediation::Get().OnStarted.AddListener(this, &AdNetworkAdapter::OnSdkInitialized);
    AdMediation::Get().Start().Forget();
}

void AdNetworkAdapter::OnSdkInitialized() {
    kiv::Log("[Ads] The mediation library has started");
    _isSdkInitialized = true;
    // Rewarded ads alone are set up here; the other kinds wait for their own Initialize call.
    InitializeRewardedAds();
}

bool AdNetworkAdapter::IsConfigured(AdKind kind, std::string_view operation) const {
    if (!UnitOf(kind).id.empty()) return true;
    kiv::LogFormat("[Ads] {0} {1} skipped: the unit id is empty", NamesOf(kind).label, operation);
    return false;
}

void AdNetworkAdapter::Initialize(AdKind kind) {
    if (!IsConfigured(kind, "initialisation")) return;
    // The listeners must be in place before the first request, or its result could go unheard. A
    // banner is not requested here, but by CreateBanner or the first ShowBanner.
    Listen(kind);
    if (kind != AdKind::banner) Request(kind);
}

void AdNetworkAdapter::Listen(AdKind kind) {
    platform::AdEvents& events = AdMediation::Get().Events(kind);
    events.OnLoaded.AddListener(this, [this, kind] {
        UnitOf(kind).retryAttempt = 0;
        kiv::LogFormat("{0} ad loaded", NamesOf(kind).label);
    });
    events.OnLoadFailed.AddListener(this,
                                    [this, kind](const AdError& error) { RetryAfter(kind, "load", error).Forget(); });
    events.OnDisplayFailed.AddListener(this, [this, kind](const AdError& error) {
        // Stores the outcome at once, so that the next poll can report the failure while the retry
        // is still waiting.
        End(kind, AdNetworkState::Failed);
        RetryAfter(kind, "display", error).Forget();
    });
    events.OnDisplayed.AddListener(this, [kind] { LogEvent(kind, "Displayed"); });
    events.OnReceivedReward.AddListener(this, [this, kind] {
        // Only noted here. The poll decides on the reward once the ad is hidden, so a reward that
        // arrives after the hidden event but before that poll still counts.
        _readyRewardedVideoReward = true;
        LogEvent(kind, "ReceivedReward");
    });
    events.OnHidden.AddListener(this, [this, kind] {
        End(kind, AdNetworkState::Closed);
        LogEvent(kind, "Dismissed");
    });
    events.OnClicked.AddListener(this, [kind](const AdInfo& info) {
        if (kind == AdKind::rewarded) ReportSafely([&] { LogManager::Inst()->ReportAdClick(kind, info); });
        LogEvent(kind, "Clicked");
    });
    events.OnRevenuePaid.AddListener(this, [this, kind](const AdInfo& info) { OnRevenuePaid(kind, info); });
    events.OnExpanded.AddListener(this, [] { kiv::Log("Banner ad expanded"); });
    events.OnCollapsed.AddListener(this, [] { kiv::Log("Banner ad collapsed"); });
}

bool AdNetworkAdapter::IsReady(AdKind kind) const {
    return !UnitOf(kind).id.empty() && AdMediation::Get().IsReady(UnitOf(kind).id);
}

void AdNetworkAdapter::Request(AdKind kind) {
    if (!IsConfigured(kind, "load")) return;
    kiv::LogFormat("[Ads] {0} ad requested", NamesOf(kind).label);
    MmpManager::Instance()->MmpEvent(NamesOf(kind).requestEvent, false);
    if (kind == AdKind::banner) {
        AdMediation::Get().CreateBanner(UnitOf(kind).id);
        _isBannerCreated = true;
    } else {
        AdMediation::Get().Load(kind, UnitOf(kind).id).Forget();
    }
}

void AdNetworkAdapter::Show(AdKind kind, std::string_view at) {
    if (!IsConfigured(kind, "show")) return;
    // Returns before any state changes: with no ad on screen, no event would come to clear
    // _isShowingAd.
    if (!IsReady(kind)) return kiv::LogFormat("[Ads] {0} ad is not ready", NamesOf(kind).label);

    if (kind != AdKind::app_open) {
        _at = at;
        _isShowingAd = true;
    }
    // A reward that came after its own ad had closed must not pay for this one.
    _readyRewardedVideoReward = false;
    kiv::LogFormat("[Ads] Showing a {0} ad", NamesOf(kind).label);
    MmpManager::Instance()->MmpEvent(NamesOf(kind).showEvent, false);
    AdMediation::Get().Show(kind, UnitOf(kind).id, std::string(at)).Forget();
}

// The showing flag drops at once, while the outcome waits for the poll. Between the two,
// IsShowingAd is already false though the result has not been delivered.
void AdNetworkAdapter::End(AdKind kind, AdNetworkState outcome) {
    _isShowingAd = false;
    UnitOf(kind).outcome = outcome;
}

AdNetworkState AdNetworkAdapter::UpdateCheckState() {
    for (const AdKind kind : {AdKind::rewarded, AdKind::interstitial, AdKind::app_open}) {
        // Taking the outcome clears it, so each one is reported once. If two kinds have ended, the
        // earlier in this list is reported now and the other by the next call.
        const std::optional<AdNetworkState> outcome = std::exchange(UnitOf(kind).outcome, std::nullopt);
        if (!outcome) continue;
        // After a failure the retry loads the next ad.
        if (outcome == AdNetworkState::Failed) return *outcome;
        Request(kind);
        // The order of the operands matters: the reward flag is consumed only when a rewarded ad
        // closes. With the flag set the result is Rewarded, without it Closed; an interstitial
        // that closes leaves the flag alone.
        const bool isRewarded = kind == AdKind::rewarded && std::exchange(_readyRewardedVideoReward, false);
        return isRewarded ? AdNetworkState::Rewarded : AdNetworkState::Closed;
    }
    return AdNetworkState::None;
}

void AdNetworkAdapter::OnRevenuePaid(AdKind kind, const AdInfo& info) const {
    ReportSafely([&] {
        // Rewarded and interstitial revenue goes to attribution, but only rewarded revenue goes to
        // the log manager as well. If the first report throws, the second is skipped.
        if (kind == AdKind::rewarded || kind == AdKind::interstitial) SendAdViewEvent(info);
        if (kind == AdKind::rewarded) LogManager::Inst()->ReportAdRevenue(UnitOf(kind).id, kind, info);
    });
    LogEvent(kind, "RevenuePaid");
}

// Serves load and display failures alike, with one shared count for each kind. The error is held
// by value because the coroutine can outlive the event that delivered it.
engine::Task<> AdNetworkAdapter::RetryAfter(AdKind kind, std::string_view action, AdError error) {
    int& attempt = UnitOf(kind).retryAttempt;
    // Runs 1, 2, up to 7, then back to 1, since 7 % 7 + 1 is 1. A successful load resets it to 0.
    attempt = attempt % kLongestRetryStreak + 1;
    kiv::LogFormat("{0} ad failed to {1} with error code: {2}", NamesOf(kind).label, action, error.Code);
    if (const Ref<LogManager> log = LogManager::Inst(); log && kind == AdKind::rewarded) {
        log->AD_FAIL_EVENT(LogManager::AD_TYPE_REWARDED, _at, base::Format("{0} - {1}", error.Code, error.Message));
    }
    // Doubles with each failure: 2 seconds after the first, 4 after the second, 128 after the
    // seventh, then 2 again.
    co_await engine::Delay(1 << attempt);
    Request(kind);
}

void AdNetworkAdapter::ShowBanner() {
    if (!IsConfigured(AdKind::banner, "show")) return;
    if (!_isBannerCreated) CreateBanner();
    AdMediation::Get().ShowBanner(UnitOf(AdKind::banner).id);
}

void AdNetworkAdapter::HideBanner() {
    const std::string& id = UnitOf(AdKind::banner).id;
    if (!id.empty()) AdMediation::Get().HideBanner(id);
}

void AdNetworkAdapter::DestroyBanner() {
    const std::string& id = UnitOf(AdKind::banner).id;
    if (!id.empty()) AdMediation::Get().DestroyBanner(id);
    // Makes the next ShowBanner create the banner anew.
    _isBannerCreated = false;
}

void AdNetworkAdapter::SendRewardedAdViewEventForDev(std::string_view placement) const {
    // Uses the same path as a real view, but leaves the network name and revenue at their
    // defaults.
    SendAdViewEvent(
        {.AdUnitId = UnitOf(AdKind::rewarded).id, .AdFormat = "REWARDED", .Placement = std::string(placement)});
}

}  // namespace game
