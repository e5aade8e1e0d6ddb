/*
 * Decides whether an ad may be shown, starts it through the adapter and passes the result back to
 * the requester. A rewarded request is refused on the spot or leaves its close handler in
 * _eventAdClose. Update polls the adapter every frame, and HandleShowResult then calls and clears
 * that handler. Interstitials share the placement and type fields but store no handler, so their
 * end is only logged.
 */
#include "game/analytics/ads/ad_network_manager.h"

#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/analytics/ads/ad_network_adapter.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/player_facts.h"

namespace game {
namespace {

using framework::kiv;

constexpr std::string_view kRewarded = LogManager::AD_TYPE_REWARDED;
constexpr std::string_view kInterstitial = LogManager::AD_TYPE_INTERSTITIAL;

}  // namespace

QS_COMPONENT(AdNetworkManager);

void AdNetworkManager::AdNetworkInit() {
    if (_adNetwork) return kiv::Log("[Ads] Already initialised");
    kiv::LogColor("[Ads] Initialising", framework::LogColors::kGreen);
    // The adapter outlives a restart of the game, so that the ad library is started only once.
    const bool isFirst = !engine::Engine::FindService<AdNetworkAdapter>();
    _adNetwork = &engine::Engine::Service<AdNetworkAdapter>();
    if (isFirst) _adNetwork->Init();
}

void AdNetworkManager::Update() {
    if (_adNetwork) HandleShowResult(_adNetwork->UpdateCheckState());
}

bool AdNetworkManager::IsAdUnderWay() const {
    return _eventAdClose || (_adNetwork && _adNetwork->IsShowingAd());
}

void AdNetworkManager::ShowRewardedAd(std::string_view at, CloseHandler closeHandler) {
    // An empty handler is replaced, so that the paths below can call it unchecked.
    if (!closeHandler) closeHandler = [](bool) {};
    const Ref<LogManager> log = LogManager::Inst();
    const auto refuse = [&](std::string_view reason) {
        log->AD_FAIL_EVENT(kRewarded, at, reason);
        closeHandler(false);
    };

    if (player_facts::HasNoAdsPrivilege()) {
        log->AD_START_EVENT(kRewarded, at);
        OnAdReward();
        return closeHandler(true);
    }
    if (IsAdUnderWay()) return refuse("already_showing");
    if (_requestLock) return refuse("request_lock");
    if (!_adNetwork || !_adNetwork->IsRewardedVideoReady()) {
        _requestLock = true;
        // The handler runs inside refuse, and a new request from it meets the lock and is refused
        // with "request_lock". The lock is released on leaving this block, even by an exception.
        const engine::Defer unlock([this] { _requestLock = false; });
        refuse("no_fill");
        if (_adNetwork) _adNetwork->RequestRewardedVideo();
        return;
    }

    log->AD_START_EVENT(kRewarded, at);
    _adNetwork->ShowRewardedVideo(at);
    _at = at;
    // This is a view, so it may be set only from constants. The placement is copied instead,
    // because the caller's text may be gone when the ad closes.
    _ad_type = kRewarded;
    // Storing it after the show call is early enough, as results are delivered only by a later
    // poll.
    _eventAdClose = std::move(closeHandler);
}

engine::Task<bool> AdNetworkManager::ShowRewardedAdAsync(std::string_view at) {
    const engine::CompletionSource<bool> closed;
    // The handler may run before ShowRewardedAd returns; the source keeps the result, so the task
    // taken afterwards still gets it.
    ShowRewardedAd(at, [closed](bool isRewarded) { closed.TrySetResult(isRewarded); });
    return closed.GetTask();
}

void AdNetworkManager::HandleShowResult(AdNetworkState state) {
    switch (state) {
        case AdNetworkState::None: return;
        case AdNetworkState::Closed: kiv::Log("HandleOnAdClosed event received."); break;
        case AdNetworkState::Rewarded: OnAdReward(); break;
        case AdNetworkState::Failed:
            kiv::Log("The ad failed to be shown.");
            LogManager::Inst()->AD_FAIL_EVENT(_ad_type, _at, "show_failed");
            break;
    }
    // Taken out first: the handler may ask for the next ad.
    if (const CloseHandler handler = std::exchange(_eventAdClose, nullptr)) handler(state == AdNetworkState::Rewarded);
}

void AdNetworkManager::OnAdReward() {
    player_facts::ReportAdRewardMission();
}

engine::Task<> AdNetworkManager::ShowInterstitialAd(std::string at) {
    const Ref<LogManager> log = LogManager::Inst();
    if (_requestLock) co_return log->AD_FAIL_EVENT(kInterstitial, at, "request_lock");
    if (_eventAdClose) co_return log->AD_FAIL_EVENT(kInterstitial, at, "already_showing");

    if (_adNetwork->IsInterstitialVideoReady()) {
        // Stays set until IsInterstitialShowing reads it, not until the ad closes.
        _interstitialShowing = true;
        log->AD_START_EVENT(kInterstitial, at);
        _adNetwork->ShowInterstitialVideo(at);
    } else {
        log->AD_FAIL_EVENT(kInterstitial, at, "no_fill");
        _adNetwork->RequestInterstitialVideo();
    }
    _ad_type = kInterstitial;
    _at = at;
}

engine::Task<> AdNetworkManager::TryShowInterstitialAd(std::string at) {
    // The no-ads privilege is checked here; ShowInterstitialAd itself does not look at it.
    if (!IsAdUnderWay() && !player_facts::HasNoAdsPrivilege()) co_await ShowInterstitialAd(at);
}

engine::Task<> AdNetworkManager::TryShowAppOpenAd(std::string at) {
    if (!IsAdUnderWay()) co_await ShowAppOpenAd(at);
}

engine::Task<> AdNetworkManager::ShowAppOpenAdOnLaunch() {
    constexpr float kPollSeconds = 0.1f;
    constexpr float kPatienceSeconds = 5.f;
    // Polls until the adapter exists, and gives up after about 50 waits of 0.1 seconds.
    for (float waited = 0.f; !_adNetwork;) {
        co_await engine::Delay(kPollSeconds);
        if ((waited += kPollSeconds) >= kPatienceSeconds) co_return;
    }
    co_await engine::Delay(1.0);
    co_await TryShowAppOpenAd("app_launch");
}

}  // namespace game
