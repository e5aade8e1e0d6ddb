/*
 * Checks the game clock, its time scale layers and the helpers that run callbacks later. Time
 * moves only as the test steps it, and callbacks append names to `calls`, so one list shows both
 * what ran and in which order. The fixture creates the CoroutineHelper that hosts the delayed
 * runs; without it they neither advance nor finish. Clock tests first call Initialize when they
 * need a known date.
 */
#include "framework/framework_test.h"
#include "framework/helpers/run.h"
#include "framework/maker/app_life_cycle.h"
#include "framework/maker/coroutine_utils.h"
#include "framework/module/time_system.h"

namespace framework {
namespace {

using base::DateTime;
using base::TimeSpan;
using engine::Time;
using testing::ElementsAre;
using testing::IsEmpty;

class TimeTest : public FrameworkTest {
protected:
    static void StartClockAt(DateTime date) { TimeSystem::Initialize(date.ToUnixSeconds()); }
    // The name is captured by value because the callback runs long after this call. The fixture is
    // captured by pointer and has to outlive it.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    TimeSystem& clock = *TimeSystem::Inst();
    engine::Ref<CoroutineHelper> host = Make<CoroutineHelper>();
};

TEST_F(TimeTest, CountsDownToTheNextDayWeekAndMonth) {
    // Weeks begin on Monday. 14 November 2023 is a Tuesday, so the next week starts on the 20th; 1
    // January 2024 is a Monday itself and still has seven days to go. In the last row all three
    // limits are one second away.
    const struct {
        DateTime now, day, week, month;
    } cases[] = {{{2023, 11, 14, 22, 13, 20}, {2023, 11, 15}, {2023, 11, 20}, {2023, 12, 1}},
                 {{2024, 1, 1}, {2024, 1, 2}, {2024, 1, 8}, {2024, 2, 1}},
                 {{2024, 1, 31}, {2024, 2, 1}, {2024, 2, 5}, {2024, 2, 1}},
                 {{2023, 12, 31, 23, 59, 59}, {2024, 1, 1}, {2024, 1, 1}, {2024, 1, 1}}};
    for (const auto& [now, day, week, month] : cases) {
        StartClockAt(now);
        EXPECT_EQ(clock.RemainTimeToNextDay(), day - now);
        EXPECT_EQ(clock.RemainTimeToNextWeek(), week - now);
        EXPECT_EQ(clock.RemainTimeToNextMonth(), month - now);
    }
}

TEST_F(TimeTest, OnceStartedTheClockIgnoresTheDevice) {
    const int64_t launch = clock.CurrentUnixTimestamp();
    // Before Initialize the clock follows the device: 60'000 milliseconds move it by 60 seconds.
    game.ShiftWallClock(60'000);
    EXPECT_EQ(clock.CurrentUnixTimestamp(), launch + 60);

    TimeSystem::Initialize(1'000);
    // After Initialize the same shift adds nothing. Only the 7.5 stepped seconds count, cut to 7.
    game.ShiftWallClock(60'000);
    game.Step(7.5);
    EXPECT_EQ(clock.CurrentUnixTimestamp(), 1'007);
}

TEST_F(TimeTest, OneTickerTurnsTheDayOnceDespiteAPauseAndAThrowingListener) {
    StartClockAt({2024, 1, 1});
    // A second start must replace the first ticker, or each second would be noted twice.
    StartClockAt({2024, 1, 1, 23, 59, 58});
    // The ticker has to keep going while the game is paused.
    clock.SetTimeScale(eTimeScale::PAUSE, 0);
    // Added first, so the listeners behind it are heard only if its exception is caught.
    clock.OnSecond.AddListener([] { throw std::runtime_error("bad listener"); });
    clock.OnSecond.AddListener(Note("second"));
    clock.OnNextDay.AddListener(Note("day"));
    game.StepSeconds(3.5);
    game.Step(TimeSpan::FromDays(3).TotalSeconds());
    // The 3.5 seconds give four ticks, with the day turning after the third, at midnight. The
    // single frame of three days gives one tick and one new day, not one for each second or day
    // skipped.
    EXPECT_THAT(calls, ElementsAre("second", "second", "second", "day", "second", "second", "day"));
    EXPECT_TRUE(Logged("bad listener"));
}

TEST_F(TimeTest, LayersMultiplyWithoutUndoingEachOther) {
    // The layers do not exist until the clock has been started.
    EXPECT_THROW(clock.GetTimeScale(eTimeScale::PAUSE), std::out_of_range);
    StartClockAt({2024, 1, 1});
    std::vector<bool> paused;
    clock.OnGamePaused.AddListener([&](bool isPaused) { paused.push_back(isPaused); });
    clock.SetTimeScale(eTimeScale::ABILITY_CHOICE, 0);
    clock.SetTimeScale(eTimeScale::GAME_SPEED, 2);
    // The scale is the product of the layers: 0 times 2 is 0, and it becomes 2 once the first
    // layer is back at 1.
    EXPECT_EQ(Time::TimeScale(), 0);
    clock.SetTimeScale(eTimeScale::ABILITY_CHOICE, 1);
    EXPECT_EQ(Time::TimeScale(), 2);
    clock.SetTimeScaleDefaultAll();
    EXPECT_EQ(Time::TimeScale(), 1);
    // Each of the four changes is announced, even when the paused state stays as it was.
    EXPECT_THAT(paused, ElementsAre(true, true, false, false));
}

TEST_F(TimeTest, RunsFireInTheirOwnPhaseAndClock) {
    // With game time standing still, the run named "scaled" must not fire at all, while the zero
    // delay still does.
    Time::SetTimeScale(0);
    framework::Run::After(0.1f, Note("scaled"));
    framework::Run::AfterRealtime(0.1f, Note("real"));
    framework::Run::NextFrame(Note("end of frame"));
    framework::Run::After(0, Note("zero"));
    framework::Run::NextFixedUpdate(Note("physics"));
    // Four notes precede this one: physics, zero, end of frame and real. The condition therefore
    // holds only after the real-time run.
    framework::Run::Wait([this] { return calls.size() == 4; }, Note("condition")).ExecuteWhenDone(Note("then"));
    EXPECT_THAT(calls, IsEmpty());
    game.StepSeconds(1);
    EXPECT_THAT(calls, ElementsAre("physics", "zero", "end of frame", "real", "condition", "then"));
}

TEST_F(TimeTest, AnAbortedRunTakesItsTimeAndAHostlessOneNeverEnds) {
    framework::Run handle = framework::Run::After(1, Note("aborted"));
    const framework::Run copy = host->Add(handle);
    framework::Run::ClearRun(handle);
    // Clearing a handle twice is allowed; the first call has already emptied it.
    framework::Run::ClearRun(handle);
    game.StepSeconds(0.9);
    // The emptied handle reads as false. The copy is not done until its full second has passed,
    // although the callback will not run.
    EXPECT_FALSE(handle || copy.IsDone());
    game.StepSeconds(0.2);
    EXPECT_TRUE(copy.IsDone());
    EXPECT_EQ(host->RunCount(), 0);

    const framework::Run orphan = framework::Run::After(0.1f, Note("orphan"));
    // A run already under way stops with its host, and one started afterwards does not finish
    // either.
    engine::DestroyImmediate(host);
    game.StepSeconds(1);
    EXPECT_FALSE(orphan.IsDone() || framework::Run::After(0, Note("hostless")).IsDone());
    EXPECT_TRUE(Logged("CoroutineHelper"));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(TimeTest, EveryCountsSecondsOrFrames) {
    // A negative time counts frames, with the fraction dropped: -2.5 starts on frame 2 and an
    // interval of -3 fires on 0, 3 and 6. An interval of 0 means every frame. A count of 0 goes on
    // without end, and a negative count is done without firing.
    const struct {
        float initialDelay, interval;
        int count;
        std::vector<int64_t> frames;
    } cases[] = {{0, 0.5f, 2, {0, 2}}, {-2.5f, 0, 3, {2, 3, 4}}, {-0.5f, -3, 0, {0, 3, 6}}, {0.25f, 1, -1, {}}};
    for (const auto& c : cases) {
        std::vector<int64_t> frames;
        const int64_t start = Time::FrameCount();
        const auto run = framework::Run::Every(c.initialDelay, c.interval, c.count,
                                               [&] { frames.push_back(Time::FrameCount() - start); });
        // At scale 4 a step of 1/16 is a quarter of a second, so an interval of 0.5 takes two
        // frames.
        Time::SetTimeScale(4);
        for (int frame = 0; frame < 7; ++frame) game.Step(1.0 / 16);
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(run.IsDone(), c.count != 0);
        // The endless run holds a reference to this pass's `frames` and must end before the vector
        // does.
        run.Abort();
    }
}

TEST_F(TimeTest, LerpEndsOnExactlyOne) {
    std::vector<float> values;
    const auto record = [&](float t) { values.push_back(t); };
    // Without a duration the callback gets just the final 1, the first value in the list below.
    framework::Run::Lerp(0, record);
    game.Step(1.0 / 16);
    const auto run = framework::Run::Lerp(0.25f, record);
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_FALSE(run.IsDone());
        game.Step(1.0 / 16);
    }
    EXPECT_TRUE(run.IsDone());
    // Sixteenths of a second are exact in binary, so the values can be compared for equality.
    EXPECT_THAT(values, ElementsAre(1, 0.25f, 0.5f, 0.75f, 1));
}

TEST_F(TimeTest, TheNextFrameQueueSurvivesAThrowAndAnIdleMinute) {
    // A callback queued from inside another waits for the following frame, so "later" is missing
    // after the first step.
    CoroutineUtils::CallNextFrame([this] { CoroutineUtils::CallNextFrame(Note("later")); });
    CoroutineUtils::CallNextFrame([] { throw std::runtime_error("bad callback"); });
    CoroutineUtils::CallNextFrame(Note("first"));
    game.Step();
    EXPECT_TRUE(Logged("bad callback"));
    EXPECT_THAT(calls, ElementsAre("first"));
    game.StepFrames(4'000);

    const auto yielded = VelmoraTask::Yield();
    CoroutineUtils::CallWaitForSeconds(0, Note("at once"));
    CoroutineUtils::CallWaitForCondition([yielded] { return yielded.IsCompleted(); }, Note("yielded"));
    game.StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("first", "later", "at once", "yielded"));
}

TEST_F(TimeTest, LifeCycleEventsAndTheSecondRunnerBeginWithTheFirstScene) {
    Define(R"(<Scene name="First"/>)");
    AppLifeCycleEventDispatcher::OnPause->AddListener(Note("pause"));
    AppLifeCycleEventDispatcher::OnQuit->AddListener(Note("quit"));
    // Asked for before the first scene starts, this wait is dropped and does not appear in the
    // list.
    VelmoraCoroutine::CallWaitForSeconds(0.1f, Note("too early"));
    game.SetPaused(true);
    game.Start("First");
    // Loading the scene again must not add a second set of events, so the quit is noted once.
    engine::Scenes::Get().Load("First");
    VelmoraCoroutine::CallWaitForSeconds(0.1f, Note("waited"));
    game.SetPaused(false);
    game.StepSeconds(0.2);
    game.NotifyQuit();
    EXPECT_THAT(calls, ElementsAre("pause", "waited", "quit"));
}

}  // namespace
}  // namespace framework
