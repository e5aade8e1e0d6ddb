#include "app/app.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "engine/assets/sprite_library.h"
#include "engine/audio/audio.h"
#include "engine/quit_delay.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/element.h"
#include "engine/scene/templates.h"
#include "engine/ui/input.h"
#include "local_server/in_process_server.h"
#include "platform/net/curl_web_service.h"

namespace app {
namespace {

using engine::Engine;

constexpr double kQuitGraceSeconds = 2.0;
constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;

// Runs in the constructor's initialiser list, before the platform and the engine exist, so missing
// content ends the start before anything else is built.
platform::PlatformOptions PlatformOptionsOf(const AppOptions& options) {
    for (const char* folder : {"templates", "art"}) {
        if (std::filesystem::is_directory(options.contentFolder / folder)) continue;
        throw platform::StartupError(fmt::format("The game's content is missing from {}. Run ./play to build it.",
                                                 options.contentFolder.string()));
    }
    platform::PlatformOptions result{options.dataFolder, options.contentFolder, std::nullopt, options.language,
                                     options.isHeadless};
    if (options.isHeadless) {
        // Derived from the seed, so that runs with one seed share a device id. It is padded to 32
        // hex digits: seed 255 gives thirty zeros and then ff.
        result.deviceId = fmt::format("{:032x}", options.seed);
        // Without a chosen language a headless run takes English and not the desktop's, which
        // would make the result depend on the machine.
        result.language = options.language.value_or(platform::SystemLanguage::English);
    }
    return result;
}

int64_t SystemUnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

engine::EngineConfig EngineConfigOf(const AppOptions& options) {
    engine::EngineConfig config{.seed = options.seed,
                                .contentFolder = options.contentFolder.string(),
                                .startUnixMilliseconds = options.startUnixMilliseconds};
    if (!options.isHeadless) {
        // A windowed game draws a new seed at each launch, so `options.seed` counts only when
        // headless.
        config.seed = std::random_device()();
        config.wallClock = SystemUnixMilliseconds;
    }
    return config;
}

// The callbacks hold the platform by reference, so it must outlive their use. `App` declares
// `_platform` before `_engine`, and therefore destroys it after.
void ConnectClipboard(platform::Platform& platform) {
    engine::Input& input = engine::Input::Get();
    input.readClipboard = [&platform] { return platform.Clipboard(); };
    input.writeClipboard = [&platform](const std::string& text) { platform.SetClipboard(text); };
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
    // Linux's link to the running binary, so the result doesn't depend on the working directory:
    // /opt/game/quellspire gives /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::optional<engine::PixelSize> ParseSize(std::string_view text) {
    const auto readSide = [](std::string_view digits, int& side) {
        const char* end = digits.data() + digits.size();
        // Stopping short of the end means stray characters. A minus sign parses, but fails the
        // range. For an empty or overflowing side `from_chars` leaves `side` as it was, so the
        // range test then judges the value that `PixelSize` starts with.
        return std::from_chars(digits.data(), end, side).ptr == end && side >= kMinSide && side <= kMaxSide;
    };
    engine::PixelSize size;
    // Splits at the first x. "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
    // height, which is refused at its x.
    const std::size_t cross = text.find('x');
    const bool isValid = cross != text.npos && readSide(text.substr(0, cross), size.width) &&
                         readSide(text.substr(cross + 1), size.height);
    return isValid ? std::optional(size) : std::nullopt;
}

// The function-level try also covers the member initialisers, so damaged templates are reported
// alike wherever they surface. Other exceptions pass through unchanged.
App::App(const AppOptions& options) try
    : _isHeadless(options.isHeadless), _platform(PlatformOptionsOf(options)), _engine(EngineConfigOf(options)) {
    ConnectToServer(options);
    if (_isHeadless) {
        engine::Screen::Resize(options.size);
    } else {
        OpenWindow(options.size);
        engine::Audio::Get().OpenDevice();
    }
    ConnectClipboard(_platform);
    // Working the macros and styles into a template is most of the cost of its first instance, which for a popup
    // would stall the frame that opens it. All of them together take a few tens of milliseconds here.
    for (const std::string& name : engine::Templates::Get().Names()) engine::Templates::Get().Expanded(name);
    // Comes last, since the scene may use the server, the screen and the clipboard from its first
    // moment.
    _engine.Start(options.firstScene);
} catch (const engine::TemplateError& error) {
    // The packer refuses such content, so it was changed after the build.
    throw platform::StartupError(
        fmt::format("{}. The game's content is damaged: run ./play to build it again.", error.what()));
}

void App::ConnectToServer(const AppOptions& options) {
    const auto pacing = _isHeadless ? platform::WebPacing::Stepped : platform::WebPacing::RealTime;
    // Returns early, so the settings keep their base URL and no curl service is provided.
    if (options.serverUrl.empty()) return local_server::InProcessServer::Install(pacing, options.localServer);
    _platform.Settings().Override("backend", "baseUrl", options.serverUrl);
    // The explicit template argument registers the service under its interface, which is what the
    // game asks for, and not under the curl class.
    Engine::Provide<platform::WebService>(std::make_unique<platform::CurlWebService>(pacing));
}

void App::OpenWindow(engine::PixelSize size) {
    engine::Display& display =
        Engine::Provide(std::make_unique<engine::Display>(_platform.Settings().App().Name, size));
    // Takes the size that the window really got, as the requested one may be empty.
    engine::Screen::Resize(display.Size());
    for (const engine::Texture& page : Engine::Service<engine::SpriteLibrary>().Pages()) display.Preload(page);
}

void App::Quit() {
    _engine.NotifyQuit();
    // The first frame is for what the notice has just set off.
    double waited = 0.0;
    // At least one frame runs even if nothing holds the quit, because holds may be taken only in
    // answer to the notice.
    do {
        _engine.Step();
        // Adds up frame lengths, not measured time, so a headless quit has the same limit of about
        // 120 frames and passes without waiting.
        waited += Engine::kFrameSeconds;
        if (!_isHeadless) std::this_thread::sleep_for(std::chrono::duration<double>(Engine::kFrameSeconds));
    } while (engine::QuitDelay::IsAnyHeld() && waited < kQuitGraceSeconds);
}

}  // namespace app
