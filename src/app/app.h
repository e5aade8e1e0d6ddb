#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/render/pixel_size.h"
#include "local_server/switches.h"
#include "platform/platform.h"

namespace app {

/// The packed content beside the running program.
std::filesystem::path DefaultContentFolder();

/// Reads "WxH". None for anything else, and for sizes that no screen has.
std::optional<engine::PixelSize> ParseSize(std::string_view text);

struct AppOptions {
    /// Empty for the user's default folder.
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    /// Empty for the built-in local server.
    std::string serverUrl;
    /// The built-in server's faults and downloads. Shared, so that a test can change them while the game runs.
    std::shared_ptr<local_server::Switches> localServer = std::make_shared<local_server::Switches>();
    /// Empty for a window that suits the desktop or, without a window, for the canvas's size.
    engine::PixelSize size;
    /// Empty to start with no scene.
    std::string firstScene = "Splash";

    /// No window and no sound. The seed then decides the whole run, and the wall clock moves only with the frames.
    bool isHeadless = true;
    uint64_t seed = 1;
    int64_t startUnixMilliseconds = engine::EngineConfig().startUnixMilliseconds;
    /// By default the desktop's, or English when headless.
    std::optional<platform::SystemLanguage> language;
};

/// The whole game, from launch to exit: the platform, the engine, and the services that the game is handed. It runs no
/// loop of its own. The window's frame loop steps it, and so can a test or a tool.
class App {
public:
    /// Ends with the first scene loaded. Throws an error that says what to do when the game cannot start.
    explicit App(const AppOptions& options);

    engine::Engine& Engine() { return _engine; }
    platform::Platform& Platform() { return _platform; }

    /// Tells the game that it is closing, and runs frames while work such as a save is under way, for two seconds at
    /// most. Destroying the app without this is what a crash looks like to the game.
    void Quit();

private:
    void ConnectToServer(const AppOptions& options);
    void OpenWindow(engine::PixelSize size);

    bool _isHeadless;
    platform::Platform _platform;
    engine::Engine _engine;
};

}  // namespace app
