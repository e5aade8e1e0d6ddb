// Small demonstrations of the framework's modules, in a window or played by a script. See docs/framework.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/frame_loop.h"
#include "engine/scene/templates.h"
#include "platform/files.h"
#include "playtest/album.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

/// The samples' templates and settings are no part of the game's content, so they join it at the start.
void AddSampleContent() {
    // The folder is fixed by a definition at build time and not by the command line.
    const std::filesystem::path folder = QS_SAMPLES_DIR;
    engine::Templates::Get().LoadFolder(folder / "templates");
    const base::Json settings = base::Json::Parse(platform::ReadTextFile(folder / "settings.json"));
    // The file has two levels, so {"a": {"b": 1}} becomes one override of key b in section a. A
    // value that isn't inside a section doesn't fit this loop.
    for (const auto& [section, values] : settings.AsObject()) {
        for (const auto& [key, value] : values.AsObject())
            platform::Platform::Current().Settings().Override(section, key, value);
    }
}

void OpenWindow(const std::string& scene) {
    // Declared before the app, so it is destroyed after it and still prints what is logged while
    // the app shuts down.
    const base::ScopedLogSink console([](base::LogLevel, std::string_view message) { fmt::print("{}\n", message); });
    // The path is the same at every run, so files left there by one run are there for the next.
    const auto dataFolder = std::filesystem::temp_directory_path() / "quellspire-samples";
    app::App samples({.dataFolder = dataFolder, .firstScene = scene, .isHeadless = false});
    app::RunFrameLoop(samples.Engine());
    samples.Quit();
}

void Play(const std::string& script, const std::string& pictureFolder) {
    std::optional<playtest::Album> album;
    if (!pictureFolder.empty()) album.emplace(pictureFolder);
    // Without a picture folder the driver gets a null album. The album is declared first because
    // the driver holds a pointer to it and must be destroyed before it.
    playtest::Driver driver({}, album ? &*album : nullptr);
    playtest::RunScript(script, driver);
    driver.Quit();
    // Closed after the driver has quit, so the album is still open for whatever the driver does
    // while quitting.
    if (album) album->Close();
}

}  // namespace

int main(int argc, char** argv) {
    // Used when no scene is given. A script makes this value irrelevant, and the picture folder
    // matters only with a script.
    std::string scene = "Main";
    std::string script;
    std::string pictureFolder;
    CLI::App commandLine("Demonstrations of the framework's modules.", "samples");
    commandLine.add_option("scene", scene, "Main, SingletonSample, PopupSample, AddressableSample or PoolSystemSample");
    commandLine.add_option("--script", script, "Plays this script with no window");
    commandLine.add_option("--out", pictureFolder, "The folder for the script's pictures");
    // On a bad option or a request for help, this macro returns from main with the library's exit
    // code, before anything is started.
    CLI11_PARSE(commandLine, argc, argv);

    // This only registers the function. It has to come before both branches below, since each
    // starts an engine that needs the content.
    engine::Engine::AddStartUpHook(engine::StartUp::Reset, AddSampleContent);
    try {
        script.empty() ? OpenWindow(scene) : Play(script, pictureFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors from either mode end here, so a calling shell sees a failing exit code and the
        // message stays apart from the log on standard output.
        fmt::print(stderr, "samples: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
