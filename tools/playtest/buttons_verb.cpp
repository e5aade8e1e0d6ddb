// Taps every button on the pictures of a script, each on a replay of its own, and lists those that change nothing.

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "playtest/album.h"
#include "playtest/driver.h"
#include "playtest/finger.h"
#include "playtest/inspection.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// Long enough for a popup to spring in and a toast to appear.
constexpr double kSettleSeconds = 1.5;

/// Ends a replay once its picture has been looked at.
struct PictureReached {};

using Lines = std::vector<std::string>;

/// What was there before and not after, and the other way round.
Lines Difference(const Lines& before, const Lines& after) {
    Lines changed;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(changed));
    return changed;
}

/// Plays the script until it is about to take its `index`th picture (0 the first), and calls `look` there with the
/// picture's name. False if the script takes fewer pictures.
bool LookAtPicture(const fs::path& script, const app::AppOptions& options, int index,
                   const std::function<void(Driver&, const std::string&)>& look) {
    Album album(fs::temp_directory_path() / "quellspire-buttons");
    int seen = 0;
    Driver driver(options, &album);
    album.beforeShot = [&](const std::string& name) {
        if (seen++ < index) return false;
        look(driver, name);
        throw PictureReached{};
    };
    try {
        RunScript(script, driver);
    } catch (const PictureReached&) {
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> ButtonsThatChangeNothing(const fs::path& script, const app::AppOptions& options,
                                                  std::string_view onlyPictures, int* tapCount) {
    std::vector<std::string> found;
    for (int picture = 0;; ++picture) {
        // The screen may change by itself while the tap settles; only a change beyond that counts.
        std::string name;
        Lines byItself;
        std::size_t buttonCount = 0;
        const bool isReached = LookAtPicture(script, options, picture, [&](Driver& driver, const std::string& shot) {
            name = shot;
            const Lines before = ScreenLines();
            buttonCount = TappableButtons().size();
            driver.Wait(kSettleSeconds);
            byItself = Difference(before, ScreenLines());
        });
        if (!isReached) return found;
        if (!name.starts_with(onlyPictures)) continue;

        for (std::size_t index = 0; index < buttonCount; ++index) {
            LookAtPicture(script, options, picture, [&](Driver& driver, const std::string&) {
                const std::vector<TappableButton> buttons = TappableButtons();
                if (index >= buttons.size()) return;
                const std::string button =
                    fmt::format("{} \"{}\"", buttons[index].node->Path(), TextOf(buttons[index].node));
                const Lines before = ScreenLines();
                if (tapCount) ++*tapCount;
                try {
                    Finger(driver).TapAt(buttons[index].point);
                    driver.Wait(kSettleSeconds);
                } catch (const Failure& failure) {
                    found.push_back(fmt::format("in {}: {} fails: {}", name, button, failure.what()));
                    return;
                }
                if (Difference(before, ScreenLines()) == byItself)
                    found.push_back(fmt::format("in {}: {}", name, button));
            });
        }
    }
}

namespace {

base::Json ProbeButtons(const Arguments& arguments) {
    int taps = 0;
    const std::vector<std::string> found =
        ButtonsThatChangeNothing(arguments.Text("script"), arguments.Options(), arguments.Text("--only"), &taps);
    for (const std::string& button : found) fmt::print(stderr, "changes nothing {}\n", button);
    return base::Json::Object{{"taps", taps}, {"buttons_that_change_nothing", found.size()}};
}

const Verb kButtons{
    "buttons",
    "Taps each button on a script's pictures, each on a fresh replay, and lists those that change nothing",
    {{"script", "One step a line, with screenshots"}, {"--only", "Only the pictures whose names start with this"}},
    ProbeButtons};

}  // namespace
}  // namespace playtest
