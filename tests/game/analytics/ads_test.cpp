/*
 * Checks that a rewarded ad request gets one answer, paid or unpaid, whatever happens to the ad. A
 * test picks the behaviour of the ad service by a setting, starts the manager, asks for ads and
 * steps time. The answers collect in one list, tagged with the name of the request.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "platform/ads/ad_mediation.h"
#include "support/log_capture.h"
#include "support/test_platform.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public testing::Test {
protected:
    void Start(std::string_view behaviour) {
        // The behaviour has to be set before the manager starts the ads.
        device->Settings().Override("ads", "behaviour", behaviour);
        AdNetworkManager::Inst()->AdNetworkInit();
        engine.StepFrames(3);
    }

    void Ask(std::string name) {
        AdNetworkManager::Inst()->ShowRewardedAd(
            name, [this, name](bool isRewarded) { answers.push_back(name + (isRewarded ? " paid" : " unpaid")); });
    }

    void CloseEarly() {
        engine::Scenes::Get().Find("PlaceholderAd/CloseAd")->GetComponent<engine::Button>()->onClick.Dispatch();
        engine.StepFrames(5);
    }

    static platform::AdEvents& Events() { return platform::AdMediation::Get().Events(platform::AdKind::rewarded); }

    support::LogCapture log;
    // Declared before the engine, so the device is destroyed after it.
    support::TestPlatform device{support::PackedContentFolder()};
    engine::Engine engine{{.contentFolder = support::PackedContentFolder()}};
    std::vector<std::string> answers;
};

TEST_F(Ads, EachHandlerHearsOnceOfItsOwnAdEvenWhileTheGameStandsStill) {
    Start("normal");
    Time::SetTimeScale(0.f);
    Ask("first");
    Ask("second");
    // The second request is turned down at once because the first ad is still showing.
    EXPECT_THAT(answers, ElementsAre("second unpaid"));
    // The time scale is 0, so the ad must run on real time to finish.
    engine.StepSeconds(4);
    EXPECT_THAT(answers, ElementsAre("second unpaid", "first paid"));
}

TEST_F(Ads, ClosingEarlyPaysNothingAndALateRewardDoesNotPayTheNextAd) {
    Start("normal");
    Ask("first");
    CloseEarly();
    // A reward arriving after the close belongs to no open request and must not be kept for the
    // next one.
    Events().OnReceivedReward.Dispatch({});
    Ask("second");
    EXPECT_THAT(answers, ElementsAre("first unpaid"));
    CloseEarly();
    EXPECT_THAT(answers, ElementsAre("first unpaid", "second unpaid"));
}

TEST_F(Ads, AFailedDisplayStillEndsTheRequest) {
    Start("display_failure");
    Ask("ad");
    EXPECT_THAT(answers, IsEmpty());
    engine.StepSeconds(5);
    EXPECT_THAT(answers, ElementsAre("ad unpaid"));
}

TEST_F(Ads, FailedLoadsWaitTwiceAsLongEachTimeAndThenStartOver) {
    std::vector<int> waits;
    double last = 0.0;
    // Added before Start, so that the first failure is heard as well.
    Events().OnLoadFailed.AddListener(
        [&] { waits.push_back(static_cast<int>(Time::Now() - std::exchange(last, Time::Now()))); });
    Start("no_fill");
    engine.StepSeconds(257);
    // The waits double from 2 to 128 and add up to 254; the next one is 2 again and ends at 256,
    // inside the 257 seconds.
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 128, 2));
    Ask("ad");
    EXPECT_THAT(answers, ElementsAre("ad unpaid"));
}

}  // namespace
}  // namespace game
