/*
 * Starts the app on temporary folders to check its startup messages, how long quitting waits, and
 * which window sizes are accepted.
 */
#include "app/app.h"

#include <fstream>

#include "engine/quit_delay.h"
#include "support/temp_folder.h"

namespace app {
namespace {

using testing::HasSubstr;

// Gives the message of the failure, or an empty text if the app started; that app is gone again on
// return.
std::string StartupFailure(const AppOptions& options) {
    try {
        const App game(options);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(App, SaysWhatToDoWhenItCannotStart) {
    const support::TempFolder folder;
    EXPECT_THAT(StartupFailure({.dataFolder = folder / "data", .contentFolder = folder / "none"}), HasSubstr("./play"));
    // The failed start must not leave a data folder behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // app looks at it.
    std::ofstream(folder / "file") << "not a folder";
    EXPECT_THAT(StartupFailure({.dataFolder = folder / "file"}), HasSubstr("--data-dir"));

    // Everything but the template is in order here, so the failure has to come from cut.xml, whose
    // second line breaks off.
    std::filesystem::create_directories(folder / "damaged" / "art");
    std::filesystem::create_directories(folder / "damaged" / "templates");
    std::filesystem::copy_file(DefaultContentFolder() / "settings.json", folder / "damaged" / "settings.json");
    std::ofstream(folder / "damaged" / "templates" / "cut.xml") << "<Node name=\"Cut\">\n<Node";
    EXPECT_THAT(StartupFailure({.dataFolder = folder / "data", .contentFolder = folder / "damaged"}),
                AllOf(HasSubstr("cut.xml:2"), HasSubstr("./play")));

    // Stays alive to the end of the test and so keeps the data folder in use for the second start.
    const App first({.dataFolder = folder / "data", .firstScene = ""});
    EXPECT_THAT(StartupFailure({.dataFolder = folder / "data"}), HasSubstr("already running"));
}

TEST(App, QuittingWaitsForWorkUnderWayButOnlyForTwoSeconds) {
    const std::pair<double, double> workAndWait[] = {{0.0, 0.0}, {0.5, 0.5}, {60.0, 2.0}};
    for (const auto& [workSeconds, expectedWait] : workAndWait) {
        const support::TempFolder folder;
        App game({.dataFolder = folder.Path(), .firstScene = ""});
        // In an optional, so that the listener can end the work early by resetting it.
        std::optional<engine::QuitDelay> work(std::in_place);
        engine::Engine::On(engine::Phase::Update).AddListener([&] {
            if (engine::Time::Now(engine::Clock::Real) >= workSeconds) work.reset();
        });
        game.Quit();
        // Work of 0.5 seconds is waited for in full, while 60 seconds are cut off at 2.
        EXPECT_NEAR(engine::Time::Now(engine::Clock::Real), expectedWait, 0.05);
    }
}

TEST(App, AcceptsOnlySensibleSizes) {
    EXPECT_EQ(ParseSize("540x960"), (engine::PixelSize{540, 960}));
    // The last text has a width too large for a 32-bit int.
    for (const char* text : {"", "540", "x960", "540x", "0x0", "-540x960", "540x960x2", "99999999999x960"}) {
        EXPECT_EQ(ParseSize(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace app
