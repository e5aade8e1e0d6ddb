/*
 * Checks the store review and update flows against scripted platform services, looking at what is
 * launched, logged and called back. Each of the two fixtures hands its scripted service to the
 * engine and keeps a reference, so a test can set the answers before the request and read the
 * counters after it. The flows take several frames, which is why a test steps the game before it
 * looks at the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/module/store/apple_idfa.h"
#include "framework/module/store/in_app_review.h"
#include "framework/module/store/in_app_update.h"
#include "framework_test.h"
#include "platform/platform.h"
#include "platform/store/store_pages.h"

namespace framework {
namespace {

using platform::UpdateAvailability;
using platform::UpdateInfo;
using platform::UpdateRequest;
using platform::UpdateType;

struct ScriptedReview final : platform::ReviewService {
    // Zero means success for both codes; a test sets one of them to choose where the flow breaks
    // off.
    int requestError = 0;
    int launchError = 0;
    int launches = 0;
    int RequestReviewFlow() override { return requestError; }
    // The comma counts the launch before the code is returned, so a failed launch is counted too.
    int LaunchReviewFlow() override { return ++launches, launchError; }
};

struct ScriptedUpdate final : platform::UpdateService {
    UpdateInfo info;
    UpdateRequest start{.IsSuccessful = true};
    std::vector<UpdateType> started;
    int completions = 0;
    // The query itself succeeds whatever the test scripts; only the contents of `info` and the
    // answer to the start vary.
    UpdateRequest GetUpdateInfo(UpdateInfo& out) override { return out = info, UpdateRequest{.IsSuccessful = true}; }
    // The type is recorded before the answer, so a refused start still shows up in `started`.
    UpdateRequest StartUpdate(const UpdateInfo&, UpdateType type) override { return started.push_back(type), start; }
    UpdateRequest CompleteUpdate() override { return ++completions, UpdateRequest{.IsSuccessful = true}; }
};

class StoreReview : public FrameworkTest {
protected:
    void SetLink(std::string_view link) { platform->Settings().Override("storeReview", "pageLink", std::string(link)); }

    // The cast holds because Provide gives back the service it was just handed. Ownership goes
    // with the unique_ptr, so the fixture only borrows.
    ScriptedReview& store = static_cast<ScriptedReview&>(
        engine::Engine::Provide<platform::ReviewService>(std::make_unique<ScriptedReview>()));
    int callbacks = 0;
};

TEST_F(StoreReview, AnUnavailableSheetFallsBackToTheStorePageAndStillCallsBack) {
    SetLink("https://store.example/apps?id={0}");
    // A failed request must end the flow before the sheet is launched, hence no launches below.
    store.requestError = 7;
    InAppReview().RequestReview([this] { ++callbacks; });
    game.StepFrames(3);
    EXPECT_TRUE(Logged("RequestReviewFlow error : 7"));
    EXPECT_EQ(store.launches, 0);
    // The `{0}` in the link is filled with the package id.
    EXPECT_THAT(platform->OpenedLinks(),
                testing::ElementsAre("https://store.example/apps?id=" + platform->PackageId()));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(StoreReview, ALinkThatWasNeverSetOpensNothing) {
    // Here the request succeeds and the launch fails, so the fallback is reached from the second
    // step.
    store.launchError = 3;
    InAppReview().RequestReview([this] { ++callbacks; });
    game.StepFrames(3);
    EXPECT_TRUE(log.Contains("LaunchReviewFlow error : 3"));
    EXPECT_TRUE(Logged("OpenURL : Fix-ME"));
    EXPECT_THAT(platform->OpenedLinks(), testing::IsEmpty());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(StoreReview, TheDesktopStandInIsUnavailable) {
    platform::DesktopReviewService desktop;
    EXPECT_NE(desktop.RequestReviewFlow(), 0);
}

class StoreUpdate : public FrameworkTest {
protected:
    ScriptedUpdate& store = static_cast<ScriptedUpdate&>(
        engine::Engine::Provide<platform::UpdateService>(std::make_unique<ScriptedUpdate>()));
    engine::Ref<InAppUpdate> updater = Make<InAppUpdate>();
};

TEST_F(StoreUpdate, ARefusedFlexibleDownloadIsNeitherReportedNorInstalled) {
    // The update is on offer and its kind allowed, so the only thing that goes wrong is the
    // refused start.
    store.info = {.Availability = UpdateAvailability::Available, .IsFlexibleAllowed = true};
    store.start = {.IsSuccessful = false, .Error = 5};
    updater->CheckFlexibleUpdate();
    game.StepFrames(5);
    EXPECT_THAT(store.started, testing::ElementsAre(UpdateType::Flexible));
    EXPECT_FALSE(log.Contains("completed successfully"));
    EXPECT_TRUE(Logged("Failed to start flexible update."));
    EXPECT_EQ(store.completions, 0);
    // The offer stays valid after a refusal, with progress still at 0, unlike after the finished
    // download in the next test.
    EXPECT_TRUE(updater->IsValidFlexibleUpdate);
    EXPECT_EQ(updater->FlexibleUpdateProgress, 0);
}

TEST_F(StoreUpdate, AFinishedFlexibleDownloadIsInstalled) {
    store.info = {.Availability = UpdateAvailability::Available, .IsFlexibleAllowed = true};
    updater->CheckFlexibleUpdate();
    game.StepFrames(5);
    EXPECT_EQ(store.completions, 1);
    EXPECT_EQ(updater->FlexibleUpdateProgress, 1);
    EXPECT_FALSE(updater->IsValidFlexibleUpdate);
}

TEST_F(StoreUpdate, AnImmediateCheckResumesADownloadInProgressAsAFlexibleOne) {
    // Only the immediate kind is allowed here, yet the update under way is taken up again as a
    // flexible one.
    store.info = {.Availability = UpdateAvailability::DeveloperTriggeredInProgress, .IsImmediateAllowed = true};
    updater->CheckImmediateUpdate();
    game.StepFrames(5);
    EXPECT_THAT(store.started, testing::ElementsAre(UpdateType::Flexible));

    // An update whose kind the store does not allow starts nothing and leaves the flags.
    store.started.clear();
    store.info = {.Availability = UpdateAvailability::Available, .IsImmediateAllowed = false};
    // Set by hand, so that a check which cleared the flag would be noticed.
    updater->IsValidImmediateUpdate = true;
    updater->CheckImmediateUpdate();
    game.StepFrames(5);
    EXPECT_THAT(store.started, testing::IsEmpty());
    EXPECT_TRUE(updater->IsValidImmediateUpdate);
}

TEST(TrackingPermission, IsNotAskedForInThisBuild) {
    EXPECT_THROW(AppleIDFA::RequestTrackingAuthorization(), std::logic_error);
}

}  // namespace
}  // namespace framework
