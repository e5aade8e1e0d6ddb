/*
 * Plays short hand-built tutorial sequences in the lobby and checks which touches get through,
 * when a step gives way to the next and how the time scale follows. Taps are fed to the input
 * system as pointer positions, so they meet the same blocking as a player's finger. The last test
 * instead walks the manager's own sequences and the tutorial rows.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "framework/module/time_system.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

class Tutorial : public support::BootedGameTest {
protected:
    void SetUp() override { EnterLobby(); }

    // Left at None, the step waits for no event, and a tap on its target is enough to move on.
    static TutorialStepData PointAt(std::string id, eTutorialEvent until = eTutorialEvent::None) {
        TutorialStepData step;
        step.targetID = std::move(id);
        step.generateEvent = until;
        return step;
    }

    // Returns whether the manager took the sequence; it refuses one while another is playing.
    static bool Play(std::vector<TutorialStepData> steps) {
        return TutorialManager::Inst()->StartSequence({"TUTORIAL_TOWER", std::move(steps)});
    }

    static bool IsPlaying() { return TutorialManager::Inst()->IsPlaying(); }

    template <class T>
    static Ref<T> FindFirst(auto matches) {
        for (const Ref<Node>& root : engine::Scenes::Get().AllRoots()) {
            for (const Ref<T>& each : root->GetComponentsInChildren<T>()) {
                if (matches(each)) return each;
            }
        }
        return {};
    }

    static Ref<TutorialTarget> Target(std::string_view id) {
        return FindFirst<TutorialTarget>([&](auto target) { return target->GetTargetID() == id; });
    }

    // The target must exist. Time runs after the press and after the release, so each is handled
    // before the next.
    void Tap(std::string_view id) {
        const Vec2 point = Target(id)->HighlightArea()->WorldCenter();
        engine::Input::Get().FeedPointerDown(point);
        RunFor(0.05);
        engine::Input::Get().FeedPointerUp(point);
        RunFor(0.05);
    }
};

TEST_F(Tutorial, OnlyTheTargetTakesTouchesAlsoAfterAStepThatSwitchedItOff) {
    Play({PointAt("Start"), PointAt("TabTower", eTutorialEvent::OPEN_TOWER)});
    RunFor(0.1);
    Tap("Start");
    // The shop tab is not the second step's target, so this touch must be swallowed and the home
    // tab stay.
    Tap("TabShop");
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Target("Start")) << "the home tab is still showing";

    Tap("TabTower");
    EXPECT_FALSE(IsPlaying());
    Tap("TabShop");
    EXPECT_TRUE(Target("Gacha")) << "the other buttons work again";
}

TEST_F(Tutorial, RefusesASecondSequenceAndForgetsEarlierEvents) {
    // Sent before the sequence starts. If it were remembered, the only step would end at once and
    // nothing would be playing a second later.
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::OPEN_TOWER);
    ASSERT_TRUE(Play({PointAt("TabTower", eTutorialEvent::OPEN_TOWER)}));
    RunFor(1);
    EXPECT_TRUE(IsPlaying());
    EXPECT_FALSE(TutorialManager::Inst()->StartSequence("TUTORIAL_HERO"));
}

TEST_F(Tutorial, NeverWaitsForATargetThatIsNotThere) {
    TutorialStepData missing = PointAt("Nowhere");
    missing.stopTime = true;
    Play({missing, PointAt("Start", eTutorialEvent::PLAY_GAME)});
    // Brackets the moment the missing target is given up: time is still frozen at 4.9 s and runs
    // again by 5.2 s. The wait itself therefore goes on while the time scale is 0.
    RunFor(4.9);
    EXPECT_EQ(Time::TimeScale(), 0);
    RunFor(0.3);
    EXPECT_EQ(Time::TimeScale(), 1);

    // Switching off the present target ends the sequence, although PLAY_GAME was never sent.
    Target("Start")->SetActive(false);
    RunFor(0.1);
    EXPECT_FALSE(IsPlaying());
}

TEST_F(Tutorial, AFadeThatIsCutShortDoesNotWeakenTheNext) {
    TutorialStepData frozen = PointAt("Start");
    frozen.stopTime = true;
    // Moves on after 0.1 s, while the first fade is still under way; the second then has most of a
    // second to reach its full strength.
    frozen.autoProgressDelay = 0.1f;
    Play({frozen, PointAt("Start")});
    RunFor(1);
    EXPECT_GT(FindFirst<engine::Spotlight>([](auto) { return true; })->Alpha(), 0.5f);
}

TEST_F(Tutorial, EveryRowHasItsSequenceAndEveryStepItsText) {
    const auto& sequences = TutorialManager::Inst()->Sequences();
    for (const TTutorial& row : Facade::Spec()->TTutorial().All()) {
        EXPECT_TRUE(sequences.contains(row.showTutorial)) << row.showTutorial;
    }
    for (const auto& [name, sequence] : sequences) {
        // A text equal to its own key counts as missing.
        for (const TutorialStepData& step : sequence.steps) EXPECT_NE(Localize(step.messageText), step.messageText);
    }
}

}  // namespace
}  // namespace game
