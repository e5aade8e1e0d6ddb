/*
 * Checks what the game reports to its analytics services, through the local report file and
 * through the posts that reach a fake web service. Launch builds a new engine on the same device,
 * so a test can tell what is remembered between launches from what starts afresh. Reported reads
 * the file over all launches, while the fake service holds only the posts since the latest Launch.
 * Status and settings of that service can be changed to play a failing server or one that switches
 * reporting off.
 */
#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/mmp_manager.h"
#include "game/analytics/reporter/device_info.h"
#include "game/analytics/reporter/identity.h"
#include "game/analytics/reporter/v_app_event.h"
#include "platform/files.h"
#include "platform/net/web_service.h"
#include "platform/reporting/report_file.h"
#include "platform/reporting/reporting_services.h"
#include "support/log_capture.h"
#include "support/test_platform.h"

namespace game {
namespace {

using base::Json;
using engine::Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The reporter's service: remembers what was posted, and answers as it is told to.
struct ReporterService : platform::WebService {
    struct Answer : platform::WebOperation {
        std::optional<platform::WebResponse> Poll() override { return response; }
        platform::WebResponse response;
    };

    std::unique_ptr<platform::WebOperation> Start(platform::WebRequest request) override {
        auto answer = std::make_unique<Answer>();
        // The answer is fixed when the request starts; a later change of `status` affects only
        // later requests.
        answer->response = {.Status = status, .Body = settings};
        // Other addresses, such as the one for the settings, get the same answer but are not
        // recorded.
        if (request.Url == "https://reports.invalid/stream.php") posts.push_back(Json::Parse(*request.Body));
        return answer;
    }

    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        // Taking the names empties the list, so the next call sees only newer posts. It reads
        // posts that carry a single event, not the arrays of buffered ones.
        for (const Json& post : std::exchange(posts, {})) names.push_back(post["data"]["event_name"].ToString());
        return names;
    }

    std::vector<Json> posts;
    std::string settings = "{}";
    int status = 200;
};

class Analytics : public testing::Test {
protected:
    void Launch(std::string settingsReply = "{}") {
        // The order matters: the old engine goes before the device restarts, the address is set
        // before the new engine exists, and the web service is provided before Start sends its
        // first requests.
        engine.reset();
        device.Restart();
        device->Settings().Override("analytics", "reporterBaseUrl", "https://reports.invalid");
        engine.emplace();
        auto provided = std::make_unique<ReporterService>();
        // The engine takes ownership below, so this pointer is renewed at each launch.
        service = provided.get();
        service->settings = std::move(settingsReply);
        Engine::Provide<platform::WebService>(std::move(provided));
        engine->Start("");
    }

    static std::string ReportText() { return platform::ReadTextFile(platform::ReportFile::Get().Path()); }

    /// One parameter of each report of the operation, over all launches.
    static std::vector<Json> Reported(std::string_view operation, std::string_view parameter) {
        std::vector<Json> values;
        // The report file holds one JSON object per line.
        for (const std::string& line : base::Split(ReportText(), '\n', base::EmptyParts::Drop)) {
            const Json entry = Json::Parse(line);
            if (entry["operation"] == Json(operation)) values.push_back(entry["details"][parameter]);
        }
        return values;
    }

    support::LogCapture log;
    support::TestPlatform device;
    // Declared after the device, so the engine is destroyed first.
    std::optional<Engine> engine;
    ReporterService* service = nullptr;
};

TEST_F(Analytics, TheFunnelOnlyRisesAndTryCountsOutliveALaunch) {
    // Both launches play the same steps, so anything that is expected once must have been
    // remembered on the device.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        const Ref<LogManager> events = LogManager::Inst();
        events->PROGRESS(LogManager::Enum_AppEventProgress::GameStart);
        events->ProgressOnStageEnter(1, false);
        for (const int stage : {2, 1, 7, 12}) events->ProgressOnStageEnter(stage, true);
        events->STAGE_START(3, 2);
        events->STAGE_START(3, 1);
        MmpManager::Instance()->Initialize();
    }
    EXPECT_THAT(Reported("te_progress", "step"), ElementsAre(0, 6, 12));
    // The total counts each pair of arguments over all launches, so both pairs give 1 in the first
    // launch and 2 in the second. The session count below ignores the second argument and starts
    // again at 1 with the launch.
    EXPECT_THAT(Reported("te_stage_start", "total_try_count"), ElementsAre("1", "1", "2", "2"));
    EXPECT_THAT(Reported("te_stage_start", "try_count_in_a_session"), ElementsAre("1", "2", "1", "2"));
    // Only the number of entries matters here, not the parameter.
    EXPECT_THAT(Reported("af_install", ""), SizeIs(1));
}

TEST_F(Analytics, TheEventServiceGetsTextsAndOnlyOnceItKnowsTheUser) {
    Launch();
    LogManager::Inst()->ACCOUNT_DELETE(false);
    LogManager::SetAnalyticsUserId("7").Forget();
    engine->StepFrames(2);
    LogManager::Inst()->ACCOUNT_DELETE(true);
    // The local report has both events. The event service gets only the one sent after the user id
    // was set, with the boolean as text.
    EXPECT_THAT(Reported("te_account_delete", "confirmed"), ElementsAre(false, true));
    EXPECT_THAT(Reported("account_delete", "confirmed"), ElementsAre("True"));
}

TEST_F(Analytics, TheReportFileIsPrivateBoundedAndHoldsNoSecret) {
    Launch();
    MmpManager::Instance()->Initialize();
    const Json& settings = device->Settings()["analytics"];
    for (const std::string& secret : {device->DeviceId(), settings["attributionDevKey"].AsString()}) {
        EXPECT_THAT(ReportText(), testing::Not(testing::HasSubstr(secret)));
    }

    // About 2.7 million characters in all, to push the file past its limit.
    for (int i = 0; i < 300; ++i)
        LogManager::ReportCustom("filler", Json::Object{{"i", i}, {"x", std::string(9'000, 'x')}});
    EXPECT_LE(ReportText().size(), platform::ReportFile::kMaxBytes);
    // The newer half stays, whole lines in their order.
    const std::vector<Json> kept = Reported("te_filler", "i");
    ASSERT_GE(kept.size(), 40u);
    // The entries kept must be the last ones without a gap: if 40 are left, they run from 260 to
    // 299.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], Json(static_cast<int>(300 - kept.size() + i)));
    using std::filesystem::perms;
    // Only the owner may read or write the file.
    EXPECT_EQ(status(platform::ReportFile::Get().Path()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Analytics, TutorialIdsAreTheSequenceAndTheClampedStep) {
    // The step is added to the base of the sequence, 1000 and 4 here. It is held between 0 and 99,
    // so step 150 of the sequence at 100 gives 199. An unknown name counts as base 0 and logs the
    // one error expected below.
    EXPECT_EQ(LogManager::BuildTutorialId("TUTORIAL_HERO", 4), 1004);
    EXPECT_EQ(LogManager::BuildTutorialId("TUTORIAL_FIRSTPLAY", 150), 199);
    EXPECT_EQ(LogManager::BuildTutorialId("UNKNOWN", -3), 0);
    EXPECT_THAT(log.Errors(), SizeIs(1));
    EXPECT_EQ(Country::Convert3To2("kor"), "KR");
}

TEST_F(Analytics, TheReporterDescribesTheDeviceOnceAndBeatsEachMinuteUntilToldToStop) {
    Launch();
    // Copied, because the list of posts is emptied further down.
    const Json first = service->posts.front();
    // The hash covers a fixed prefix and the exact text of the data, so writing the same data in
    // another form would change it.
    EXPECT_EQ(first["hash"].AsString(), base::ToHex(base::Md5(base::AsBytes("quellspire" + first["data"].Dump()))));
    engine->StepSeconds(61);
    // One session event comes with the launch and one after a minute.
    EXPECT_THAT(service->TakeEventNames(), ElementsAre("device_spec_info", "session", "session"));

    // The device is not described again, and the answer stops the beat after the first session
    // event.
    Launch(R"({"enabled": 0})");
    engine->StepSeconds(61);
    EXPECT_THAT(service->TakeEventNames(), ElementsAre("session"));
    Launch();
    // The stop is remembered: nothing is posted at the start of the next launch, although that
    // launch is still counted.
    EXPECT_THAT(service->posts, IsEmpty());
    EXPECT_EQ(VAppEvent::Get().AppStartCount(), 3);
}

TEST_F(Analytics, TheBasicStateLetsOnlyBasicEventsThrough) {
    // State 1 has to come first: its login is the first on this device, so the launch with state 2
    // finds it already used.
    for (const int state : {1, 2}) {
        Launch(fmt::format(R"({{"enabled": {}}})", state));
        // Gives the settings answer time to arrive; the posts of the launch itself are then
        // cleared away.
        engine->StepFrames(2);
        service->posts.clear();
        VAppAuth::Get().SetUID(42);
        // Setting the same id again must not report the user a second time.
        VAppAuth::Get().SetUID(42);
        VAppEvent::Get().ReportPlayCount("normal");
        using Names = std::vector<std::string>;
        EXPECT_EQ(service->TakeEventNames(), state == 1 ? Names({"user_info", "play_count"}) : Names({"play_count"}));
        EXPECT_EQ(UIDManager::Get().IsDeviceFirstLogin, state == 1);
    }
}

TEST_F(Analytics, BufferedEventsGoTogetherWithTheirCustomValuesAndAreTriedTwice) {
    Launch();
    engine->StepFrames(2);
    service->posts.clear();
    // Set after the launch, so only the event posts fail and not the settings.
    service->status = 500;
    VAppEvent& reporter = VAppEvent::Get();
    // A custom value cannot take the name of a built-in one: "forged" is missing from the
    // parameters below, while the ratio is there as text.
    reporter.SetCustomFixedValue("Platform", "forged");
    reporter.SetCustomFixedValue("ratio", 1.5);
    // Nine events are held back; the tenth sends them all as one array.
    for (int i = 0; i < 9; ++i) reporter.ReportCustom("tap", {{"long", true}});
    EXPECT_THAT(service->posts, IsEmpty());
    reporter.ReportCustom("tap", {});
    ASSERT_THAT(service->posts, SizeIs(1));
    EXPECT_EQ(service->posts[0].Size(), 10u);
    EXPECT_EQ(service->posts[0].AsArray()[0]["data"]["event_params"].Dump(),
              R"({"store_market":"google","ratio":"1.5","long":"True"})");
    engine->StepSeconds(10);
    // The failed post is tried once more and then given up.
    EXPECT_THAT(service->posts, SizeIs(2));
}

}  // namespace
}  // namespace game
