/*
 * Turns the command line into options, plays the game in a window, and turns the outcome into an
 * exit code. The options are filled while parsing, partly through callbacks that check their text
 * and throw on a bad value. Then the app is built, looped and told to quit. Errors end up in
 * `main`, which prints one line on stderr and returns 2 for wrong usage or a general failure code
 * for the rest.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "app/frame_loop.h"

namespace {

constexpr int kUsageError = 2;

// Handed over as a function, so the settings file is read only when the version is asked for.
std::string VersionText() {
    const auto settings = platform::Settings::Load(app::DefaultContentFolder() / "settings.json");
    return fmt::format("{} {}", settings.App().Name, settings.App().Version);
}

// The parser keeps references to `options` and `slowFrameMilliseconds`, so both must live until
// parsing is over.
void DeclareOptions(CLI::App& commandLine, app::AppOptions& options, double& slowFrameMilliseconds) {
    const auto setSize = [&options](const std::string& text) {
        const std::optional<engine::PixelSize> size = app::ParseSize(text);
        // A `ValidationError` is a `ParseError`, so it leaves `main` as wrong usage with the hint
        // about --help.
        if (!size) throw CLI::ValidationError("--size takes a width and a height, such as 540x960");
        options.size = *size;
    };
    const auto setServer = [&options](const std::string& url) {
        if (!url.starts_with("http://") && !url.starts_with("https://")) {
            throw CLI::ValidationError("--server takes an address that starts with http:// or https://");
        }
        options.serverUrl = url;
    };
    commandLine.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: the XDG data folder)")
        ->type_name("DIR");
    commandLine.add_option_function<std::string>("--server", setServer, "Play on this server, not the built-in one")
        ->type_name("URL");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    commandLine
        .add_option("--slow-frames", slowFrameMilliseconds,
                    "Tell on stderr each frame that takes longer than this, and what it spent its time on")
        ->type_name("MS");
    commandLine.set_version_flag("--version", VersionText);
}

void Play(const app::AppOptions& options, double slowFrameMilliseconds) {
    app::App game(options);
    app::RunFrameLoop(game.Engine(), slowFrameMilliseconds);
    // Reached only when the loop ends normally. If it throws, the app is destroyed without the
    // notice, which the game sees as a crash.
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Quellspire: hold the dome against everything that space throws at it.", "quellspire");
    try {
        // The options default to headless, which suits tests, so the program has to ask for a
        // window.
        app::AppOptions options{.isHeadless = false};
        double slowFrameMilliseconds = 0;
        DeclareOptions(commandLine, options, slowFrameMilliseconds);
        commandLine.parse(argc, argv);
        Play(options, slowFrameMilliseconds);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. `Success` derives from `ParseError`,
        // so it must be caught first, or asking for help would count as wrong usage. `exit` prints
        // the text and gives the code.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "quellspire: {}. See --help.\n", error.what());
        return kUsageError;
    } catch (const std::exception& error) {
        // Comes after the two parser cases, which are standard exceptions as well and would
        // otherwise end here.
        fmt::print(stderr, "quellspire: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
