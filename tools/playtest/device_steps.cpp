// The script steps that handle the device rather than the screen: launching, time, pictures and the log.

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "playtest/album.h"
#include "playtest/driver.h"
#include "playtest/inspection.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

// In seconds, for a wait-scene step that gives no TIME of its own.
constexpr double kSceneTimeout = 60;

// Before launch the name only goes into the options, and the Step at the end then starts the app
// with it. In a running game that Step lets one frame pass after the request; waiting for the
// scene to be there is left to wait-scene.
void LoadScene(Driver& driver, const Words& words) {
    if (driver.IsRunning()) {
        engine::Scenes::Get().Load(words[0]);
    } else {
        driver.Options().firstScene = words[0];
    }
    driver.Step();
}

// The scene is looked for before the first frame, so one that is already loaded passes at once.
// Running out of time throws a Failure.
void AwaitScene(Driver& driver, const Words& words) {
    driver.Await(
        "the scene " + words[0], [&] { return engine::Scenes::Get().IsLoaded(words[0]); },
        words.Seconds(1, kSceneTimeout));
}

// Launches the game if it is not running. X and Y come as a pair, since giving X makes the code
// read Y too; with neither, the node stays where the template puts it.
void Spawn(Driver& driver, const Words& words) {
    driver.Game();
    const engine::Ref<engine::Node> node = Present(words[0]);
    if (words.Has(1)) node->SetPosition({words.Number(1), words.Number(2)});
    driver.Step();
}

// The options outlive the app, so the new launch has the same data folder and goes on from the
// wall clock at which the old one quit. With no game running this is a plain launch.
void Restart(Driver& driver, const Words&) {
    driver.Quit();
    driver.Game();
}

// Focus goes before the pause and comes back after it, with one frame run in between. The length,
// 1 s by default, is then handed to the engine as a single step instead of many frames. That step
// bypasses Driver::Step, so errors logged in it surface at the driver's next check.
void Pause(Driver& driver, const Words& words) {
    engine::Engine& engine = driver.Game().Engine();
    engine.SetFocused(false);
    engine.SetPaused(true);
    driver.Step();
    engine.SetPaused(false);
    engine.SetFocused(true);
    engine.Step(words.Seconds(0, 1));
}

// The size is kept in the options as well, so it also holds for launches after a quit or kill.
void Resize(Driver& driver, const Words& words) {
    driver.Options().size = ParseScreenSize(words[0]);
    if (!driver.IsRunning()) return;
    engine::Screen::Resize(driver.Options().size);
    driver.Step();
}

// The game is launched even when there is no album, so a script takes the same course with or
// without pictures.
void Screenshot(Driver& driver, const Words& words) {
    driver.Game();
    if (Album* album = driver.GetAlbum()) album->Shoot(words[0]);
}

void Strip(Driver& driver, const Words& words) {
    const int frames = words.Int(1, 10);
    const double interval = words.Seconds(2, 0.1);
    driver.Game();
    if (Album* album = driver.GetAlbum()) return album->ShootStrip(driver, words[0], frames, interval);
    // Without an album the time still passes: the default 10 frames at 0.1 s make nine waits, 0.9
    // s in all.
    for (int frame = 1; frame < frames; ++frame) driver.Wait(interval);
}

// Searches all the lines that the driver still keeps, so a line logged before this step counts
// too. The text may stand anywhere in a line, and its case matters.
void ExpectLog(Driver& driver, const Words& words) {
    const auto isMatch = [&](const std::string& line) { return line.find(words[0]) != line.npos; };
    const auto isLogged = [&] { return std::any_of(driver.Log().begin(), driver.Log().end(), isMatch); };
    driver.Await(fmt::format("the log to say '{}'", words[0]), isLogged, kDefaultPatience);
}

void PrintLog(Driver& driver, const Words&) {
    for (const std::string& line : driver.Log()) fmt::print("{}\n", line);
}

const ScriptStep kSteps[] = {
    {"scene NAME", "Loads a scene; as the first step, starts with it in place of the splash", LoadScene},
    {"wait-scene NAME [TIME]", "Waits until a scene is loaded", AwaitScene},
    {"spawn TEMPLATE [X] [Y]", "Makes an instance of a template", Spawn},
    {"wait TIME", "Runs frames", [](Driver& driver, const Words& words) { driver.Wait(words.Seconds(0)); }},
    {"clock TIME", "Moves the wall clock, as in +3h or -1d",
     [](Driver& driver, const Words& words) { driver.ShiftClock(words.Seconds(0)); }},
    {"pause [TIME]", "Minimises the game for that long", Pause},
    {"restart", "Quits and launches again", Restart},
    {"quit", "Quits; the next step that needs the game launches it",
     [](Driver& driver, const Words&) { driver.Quit(); }},
    {"kill", "Like quit, but the game is not told", [](Driver& driver, const Words&) { driver.Kill(); }},
    {"language CODE", "Sets the device's language for the next launch",
     [](Driver& driver, const Words& words) { driver.Options().language = ParseLanguage(words[0]); }},
    {"size WxH", "Resizes the screen", Resize},
    {"screenshot NAME", "Saves the screen, if the run has a folder for pictures", Screenshot},
    {"strip NAME [FRAMES] [INTERVAL]", "Saves a sheet of screens taken one after another", Strip},
    {"allow-error TEXT", "From here on, logged errors with this text do not fail the script",
     [](Driver& driver, const Words& words) { driver.AllowError(words[0]); }},
    {"expect-log TEXT", "Waits until something with this text has been logged", ExpectLog},
    {"print-log", "Prints the log so far", PrintLog},
    {"include FILE", "Runs the steps of a file, named relative to this one",
     [](Driver& driver, const Words& words) { RunScript(words.Script().parent_path() / words[0], driver); }},
};

}  // namespace
}  // namespace playtest
