// The one way in which the game shows an ad. It asks for a rewarded ad at a named placement and tells the requester
// whether the reward was earned; the requester grants it. A player with the no-ads privilege earns it at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class AdNetworkAdapter;
enum class AdNetworkState;

class AdNetworkManager final : public framework::SingletonBehaviour<AdNetworkManager> {
public:
    using CloseHandler = std::function<void(bool isRewarded)>;

    void AdNetworkInit();
    void Update() override;

    /// The handler is called exactly once: inside this call, or after the ad has closed. By then the screen that asked
    /// may be gone, so capture a Ref to it.
    void ShowRewardedAd(std::string_view at, CloseHandler closeHandler);
    /// The same for a task: gives whether the reward was earned.
    engine::Task<bool> ShowRewardedAdAsync(std::string_view at);

    engine::Task<> ShowInterstitialAd(std::string at);
    engine::Task<> TryShowInterstitialAd(std::string at);
    /// True once after each interstitial.
    bool IsInterstitialShowing() { return std::exchange(_interstitialShowing, false); }

    // The game has decided against app-open ads and banners: these show nothing.
    engine::Task<> ShowAppOpenAd(std::string_view /*at*/) { return {}; }
    engine::Task<> TryShowAppOpenAd(std::string at);
    engine::Task<> ShowAppOpenAdOnLaunch();
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}

private:
    void HandleShowResult(AdNetworkState state);
    /// Also true for the frame in which an ad has closed but its handler has yet to hear.
    bool IsAdUnderWay() const;
    static void OnAdReward();

    Ref<AdNetworkAdapter> _adNetwork;
    CloseHandler _eventAdClose;
    std::string_view _ad_type;
    std::string _at;
    /// Held inside a request, so that a handler cannot start another from within it.
    bool _requestLock = false;
    bool _interstitialShowing = false;
};

}  // namespace game
