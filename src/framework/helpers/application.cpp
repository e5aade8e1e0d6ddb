/*
 * Hands quitting, the version and the web links over to the engine and the platform. The stopwatch
 * is one shared start time, so StartTimer has to run before StopTimer, and a second start replaces
 * the first.
 */
#include "framework/helpers/application.h"

#include <chrono>

#include "base/strings.h"
#include "engine/engine.h"
#include "framework/pattern/static.h"
#include "platform/platform.h"

namespace framework::Utils {
namespace {

using platform::Platform;
using WatchClock = std::chrono::steady_clock;

Static<WatchClock::time_point> _stopWatch;

void OpenLink(std::string_view name) {
    Platform::Current().OpenLink(Platform::Current().Settings()["links"][name].AsString());
}

}  // namespace

void ExitGame() {
    engine::Engine::Current().RequestQuit();
}

int GetGameVersion() {
    const std::string& version = Platform::Current().AppVersion();
    if (const auto number = base::ParseInt(base::Replace(version, ".", ""))) return *number;
    throw std::invalid_argument("The version is not made of digits and dots: " + version);
}

void GoToStore() {
    OpenLink("store");
}

void GoToDiscord() {
    OpenLink("community");
}

void StartTimer() {
    _stopWatch = WatchClock::now();
}

float StopTimer() {
    // Reading leaves the start time alone, so repeated calls all measure from the same StartTimer.
    // Part milliseconds are dropped: 12.9 ms gives 12.
    return static_cast<float>(std::chrono::floor<std::chrono::milliseconds>(WatchClock::now() - *_stopWatch).count());
}

engine::Task<> CleanUpMemory() {
    return {};
}

engine::Task<> GCIncremental() {
    return {};
}

}  // namespace framework::Utils
