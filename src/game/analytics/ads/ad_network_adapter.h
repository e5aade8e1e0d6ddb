// Wraps the ad-mediation library for AdNetworkManager: it keeps an ad loaded, tries again after failures with a growing
// delay, and turns the library's events into one result that the manager polls each frame.
//
// A kind of ad is in use only when the settings give it a unit id. The game ships with the rewarded one alone.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "platform/ads/ad_mediation.h"

namespace game {

enum class AdNetworkState { None, Closed, Failed, Rewarded };

class AdNetworkAdapter final : public engine::Object {
public:
    AdNetworkAdapter();

    void Init();
    bool IsSdkInitialized() const { return _isSdkInitialized; }
    /// From the request to show an ad until it is hidden or has failed.
    bool IsShowingAd() const { return _isShowingAd; }
    /// Gives at most one result a call.
    AdNetworkState UpdateCheckState();

    void InitializeRewardedAds() { Initialize(AdKind::rewarded); }
    bool IsRewardedVideoReady() const { return IsReady(AdKind::rewarded); }
    void RequestRewardedVideo() { Request(AdKind::rewarded); }
    void ShowRewardedVideo(std::string_view at) { Show(AdKind::rewarded, at); }

    void InitializeInterstitialAds() { Initialize(AdKind::interstitial); }
    bool IsInterstitialVideoReady() const { return IsReady(AdKind::interstitial); }
    void RequestInterstitialVideo() { Request(AdKind::interstitial); }
    void ShowInterstitialVideo(std::string_view at) { Show(AdKind::interstitial, at); }

    void InitializeAppOpenAds() { Initialize(AdKind::app_open); }
    bool IsAppOpenAdReady() const { return IsReady(AdKind::app_open); }
    void RequestAppOpenAd() { Request(AdKind::app_open); }
    void ShowAppOpenAd() { Show(AdKind::app_open, {}); }

    void InitializeBannerAds() { Initialize(AdKind::banner); }
    void CreateBanner() { Request(AdKind::banner); }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void SendRewardedAdViewEventForDev(std::string_view placement) const;

private:
    using AdKind = platform::AdKind;

    struct Unit {
        std::string id;
        /// Failures in a row: 0 after a load, else 1 to 7 and round again.
        int retryAttempt = 0;
        /// How the last ad ended, until the poll has taken it.
        std::optional<AdNetworkState> outcome;
    };

    Unit& UnitOf(AdKind kind) { return _units[static_cast<std::size_t>(kind)]; }
    const Unit& UnitOf(AdKind kind) const { return _units[static_cast<std::size_t>(kind)]; }
    /// Logs that the operation is skipped when the kind has no unit id.
    bool IsConfigured(AdKind kind, std::string_view operation) const;

    void OnSdkInitialized();
    void Initialize(AdKind kind);
    void Listen(AdKind kind);
    bool IsReady(AdKind kind) const;
    void Request(AdKind kind);
    void Show(AdKind kind, std::string_view at);
    void End(AdKind kind, AdNetworkState outcome);
    void OnRevenuePaid(AdKind kind, const platform::AdInfo& info) const;
    engine::Task<> RetryAfter(AdKind kind, std::string_view action, platform::AdError error);

    std::array<Unit, 4> _units;
    std::string _at;
    bool _isSdkInitialized = false;
    bool _isShowingAd = false;
    bool _readyRewardedVideoReward = false;
    bool _isBannerCreated = false;
};

}  // namespace game
