/*
 * Tests scene changes by recording the order in which the director calls its participants.
 * Handlers, transitions and the loading screen write cues such as "a exit" to a shared Stage,
 * which also tells them when to throw and how ready to report themselves. The tests start a scene,
 * request a change, step the game and then compare cues, progress values, input state and the
 * active scene.
 */
#include "framework/module/scene/director.h"

#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "framework/framework_test.h"

namespace framework {
namespace {

using engine::Task;
using testing::ElementsAre;

// Whole lists of cues are compared, so a test counts on finding this fresh at its start.
struct Stage {
    std::vector<std::string> cues;
    std::vector<float> bar;
    // The full cue that is to throw, such as "b start". Empty matches none, since each cue
    // contains a space.
    std::string failingCue;
    float readiness = 1;
};
Static<Stage> s_stage;

bool TakesInput() {
    return engine::Input::Get().IsEnabled();
}

/// Notes every call, and throws at the one that the test names.
struct Player : engine::Component {
    void Cue(const std::string& what) const {
        // Noted before the throw, so a failing cue is on the list as well.
        s_stage->cues.push_back(Name() + " " + what);
        if (s_stage->cues.back() == s_stage->failingCue) throw std::runtime_error("stage fright");
    }
};

struct TestHandler : Player, ISceneHandler {
    float Progress() const override { return s_stage->readiness; }
    void OnEnterStart() override { Cue("start"); }
    void OnEnterDone() override { Cue(Director::Inst()->IsLoading() ? "done too early" : "done"); }
    void OnExit() override { Cue("exit"); }
};

struct TestTransition : Player, ISceneTransition {
    Task<> TransitionIn(std::string sceneName) override { return Play("in:" + sceneName); }
    Task<> TransitionOut(std::string sceneName) override { return Play("out:" + sceneName); }
    // Takes the string by value because a coroutine keeps its own copy of such a parameter while
    // it is suspended.
    Task<> Play(std::string what) {
        Cue(what);
        co_await engine::NextFrame();
    }
};

struct TestScreen : TestTransition, ISceneLoading, ILoadingProgress {
    void Initialize() override {}
    void Show() override { SetActive(true); }
    void Hide() override { SetActive(false); }
    void OnProgress(float progress) override { s_stage->bar.push_back(progress); }
};

QS_COMPONENT(TestHandler);
QS_COMPONENT(TestTransition);
QS_COMPONENT(TestScreen);

class DirectorTest : public FrameworkTest {
protected:
    DirectorTest() {
        Define(R"(<Scene name="A"><Node name="a" component="TestHandler TestTransition"/></Scene>
                  <Scene name="B"><Node name="b" component="TestHandler TestTransition"/></Scene>
                  <Scene name="Plain"><TestHandler name="plain"/></Scene>
                  <TestScreen name="screen"/>)");
    }

    void StartIn(const std::string& scene) {
        game.Start(scene);
        game.StepFrames(2);
    }
    bool Finishes(double seconds = 5) {
        return game.StepUntil([] { return !Director::Inst()->IsLoading(); }, seconds);
    }
    // Hide only deactivates the screen, so this relies on the search passing over inactive
    // objects.
    static bool IsCovered() { return engine::FindObjectOfType<TestScreen>() != nullptr; }
};

TEST_F(DirectorTest, AChangePlaysItsPartsInOrderWithInputOff) {
    StartIn("A");
    KivEx::OnChangeComplete(Director::Change("B")->WithLoading("screen"), [] { s_stage->cues.push_back("callback"); });
    // Requested while the first change is still running, this one is ignored: no cue of Plain
    // turns up below.
    Director::Change("Plain");
    EXPECT_TRUE(game.StepUntil([] { return TakesInput(); }));
    // The loading screen covers the game before the old scene exits and leaves after the new one
    // has started. The first scene comes from nowhere, so its transition gets an empty name.
    EXPECT_THAT(s_stage->cues, ElementsAre("a start", "a in:", "a done", "a out:B", "screen in:B", "a exit", "b start",
                                           "screen out:A", "b in:A", "b done", "callback"));
    EXPECT_FALSE(IsCovered());

    Director::Change("Plain");
    EXPECT_TRUE(Finishes());
    // The callback stays registered and runs after this change too.
    EXPECT_EQ(s_stage->cues.back(), "callback");
}

TEST_F(DirectorTest, AFirstSceneWithoutATransitionIsNeverDone) {
    StartIn("Plain");
    EXPECT_THAT(s_stage->cues, ElementsAre("plain start"));
}

TEST_F(DirectorTest, TheBarTakesTheMinimumTimeAndWaitsForTheNewScene) {
    StartIn("Plain");
    // With game time stopped, the minimum loading time has to run on real time or the change would
    // never finish.
    engine::Time::SetTimeScale(0);
    Director::Change("Plain")->WithLoading("screen")->SetMinLoadingTime(0.5f);
    EXPECT_FALSE(Finishes(0.5));
    EXPECT_TRUE(Finishes(0.25));
    EXPECT_TRUE(std::is_sorted(s_stage->bar.begin(), s_stage->bar.end()));
    EXPECT_EQ(s_stage->bar.front(), 0);
    EXPECT_EQ(s_stage->bar.back(), 1);

    s_stage->readiness = 0.5f;
    Director::Change("Plain")->WithLoading("screen");
    EXPECT_FALSE(Finishes());
    // With the handler stuck at 0.5 the bar waits at 0.75, and the change goes on only once
    // readiness reaches 1.
    EXPECT_EQ(s_stage->bar.back(), 0.75f);
    s_stage->readiness = 1;
    EXPECT_TRUE(Finishes());
}

TEST_F(DirectorTest, AFailedChangeUncoversTheGameAndTheNextOneWorks) {
    StartIn("A");
    const struct {
        // The cases build on each other. The first three fail before A has been replaced, so A
        // stays active. The last one fails when B has already taken over, so B remains.
        std::string target, failingCue, sceneAfter;
    } cases[] = {{"Nowhere", "", "A"}, {"B", "a out:B", "A"}, {"B", "a exit", "A"}, {"B", "b start", "B"}};
    for (const auto& [target, failingCue, sceneAfter] : cases) {
        s_stage->failingCue = failingCue;
        Director::Change(target)->WithLoading("screen");
        EXPECT_TRUE(Finishes());
        game.StepFrames(5);
        EXPECT_TRUE(Logged("[Director] The change to " + target + " failed"));
        EXPECT_TRUE(TakesInput() && !IsCovered());
        EXPECT_EQ(engine::Scenes::Get().ActiveName(), sceneAfter);
    }

    // Plain is a scene and not a loading screen. The error is logged at once, and the change goes
    // ahead without a screen.
    Director::Change("A")->WithLoading("Plain");
    EXPECT_TRUE(Logged("[Director] Can't found loading - Plain"));
    EXPECT_TRUE(Finishes());
    EXPECT_EQ(s_stage->cues.back(), "a done");
}

}  // namespace
}  // namespace framework
