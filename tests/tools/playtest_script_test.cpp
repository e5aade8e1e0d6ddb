/*
 * Runs play scripts against a real game with a small screen of its own, and checks both that
 * correct scripts pass and that wrong ones name their line and reason. Further tests cover what a
 * restart keeps and the search for buttons without effect. Each script gets a fresh driver, so no
 * state passes from one to the next.
 */
#include <fstream>

#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "playtest/driver.h"
#include "playtest/inspection.h"
#include "playtest/script.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

// "Lid" shares the anchor of "Covered" but is larger and comes later, so it takes the taps meant
// for the button below. The toggle starts switched off and shows "No".
constexpr std::string_view kScreen = R"(
<Canvas name="Test">
  <Toggle name="Open" anchor="top" size="200"><Text bind="on" literal="Yes"/><Text bind="off" literal="No"/></Toggle>
  <Button name="Disabled" anchor="left" size="200" interactable="false"/>
  <Button name="Covered" anchor="bottom" size="200"/>
  <Button name="Lid" anchor="bottom" size="300"/>
</Canvas>)";

// Adds a step that exists only for these tests, so that a script can cause an error in the log on
// demand.
const ScriptStep kLogError{"log-error TEXT", "", [](Driver&, const Words& words) { base::LogError(words[0]); }};

/// The script's failure; empty if it passes.
std::string Play(std::string_view steps) {
    const support::TempFolder folder;
    std::ofstream(folder / "test.play") << "spawn Test  # a comment\n" << steps;
    Driver driver({.firstScene = ""});
    driver.Game();
    engine::Templates::Get().LoadText(kScreen);
    try {
        RunScript(folder / "test.play", driver);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "";
}

TEST(PlaytestScript, PassesWhenTheGameDoesWhatItSays) {
    // The taps flip the toggle to "Yes" and back to "No". The logged error is let through because
    // it contains the allowed words, which need not be the whole message.
    EXPECT_EQ(Play("expect-text Open No\n tap Test/Open[0]\n expect =Yes\n expect-gone Open/off\n"
                   "tap =Yes\n expect-text Open No\n expect-disabled Disabled\n"
                   "allow-error \"as planned\"\n log-error \"all as planned\""),
              "");
}

TEST(PlaytestScript, FailsWithTheLineAndTheReason) {
    // The reasons should help the script's author: tapping "Covered" names the lid on top of it,
    // "Open[1]" asks for a second match where there is one, and a bare "tap" shows how the step is
    // used.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"tap Covered", "Test/Lid"},
        {"tap Disabled", "disabled"},
        {"tap Open[1]", "nothing active"},
        {"expect =Yes", "to appear"},
        {"expect-gone Lid", "to go"},
        {"expect-text Open Yes", R"(reads "No")"},
        {"expect-disabled Lid", "disabled button"},
        {"type words", "keyboard"},
        {"log-error Broken", "Broken"},
        {"wait soon", "not a valid number"},
        {"tap", "tap ELEMENT"},
        {"dance", "no step is named"},
    };
    for (const auto& [step, reason] : cases) {
        EXPECT_THAT(Play(step), testing::AllOf(testing::HasSubstr("test.play:2: "), testing::HasSubstr(reason)))
            << step;
    }
}

TEST(PlaytestScript, ARestartKeepsTheDataFolderAndTheWallClock) {
    Driver driver({.firstScene = ""});
    const int64_t start = driver.Game().Engine().UnixMilliseconds();
    std::ofstream(driver.Game().Platform().DataPath() / "kept") << "x";
    driver.ShiftClock(3'600);
    driver.Quit();
    driver.ShiftClock(60);
    // The shifts before and after the restart add up: 3,600 s and 60 s make 3,660,000 ms. The
    // margin of 100 ms is for the time that the restart itself takes.
    EXPECT_NEAR(driver.Game().Engine().UnixMilliseconds() - start, 3'660'000, 100);
    EXPECT_TRUE(std::filesystem::exists(driver.Game().Platform().DataPath() / "kept"));
}

TEST(PlaytestInspection, FindsTheButtonsThatATapWouldLeaveWithoutEffect) {
    Driver driver({.firstScene = ""});
    driver.Game();
    engine::Templates::Get().LoadText(kScreen);
    Present("Test");
    driver.Wait(0.1);
    // The toggle flips itself, the disabled one cannot be tapped and the covered one only lies under the lid.
    EXPECT_THAT(ButtonsWithoutAction(), testing::ElementsAre(testing::HasSubstr("Test/Lid")));

    const engine::Ref<engine::Button> lid = Select("Lid").front()->GetComponent<engine::Button>();
    // A listener that does nothing is enough, since this check asks whether a button has an action
    // and not what the action achieves.
    lid->onClick.AddListener([] {});
    EXPECT_THAT(ButtonsWithoutAction(), testing::IsEmpty());
}

TEST(PlaytestInspection, TapsEachButtonOnAFreshReplayAndNamesThoseThatChangeNothing) {
    const support::TempFolder folder;
    std::ofstream(folder / "kit.play") << "spawn KitScreen\nscreenshot kit\n";
    int taps = 0;
    const std::vector<std::string> found = ButtonsThatChangeNothing(folder / "kit.play", {.firstScene = ""}, "", &taps);
    // The sample buttons have no action; a switch at least flips.
    EXPECT_GT(taps, 10);
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("Grid/gold")));
    EXPECT_THAT(found, testing::Not(testing::Contains(testing::HasSubstr("Switch"))));
}

}  // namespace
}  // namespace playtest
