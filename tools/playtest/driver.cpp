/*
 * Runs the game frame by frame for a script and turns the errors it logs into failures. The app is
 * made on demand from options that outlive it, so a quit or kill can be followed by a new launch
 * on the same data folder and clock. Log messages are only noted as they arrive; the throw comes
 * later, once a frame is over or the app is gone. Frames are timed on the way, and the slowest at
 * each place is kept with its costs.
 */
#include "playtest/driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include <algorithm>

#include "base/math.h"
#include "engine/render/frame_painter.h"
#include "engine/ui/text.h"
#include "playtest/timing.h"

namespace playtest {
namespace {

std::filesystem::path MakeDataFolder() {
    std::string path = (std::filesystem::temp_directory_path() / "quellspire-playtest-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so path must be a writable buffer and
    // holds the real folder afterwards.
    if (!mkdtemp(path.data())) throw Failure("cannot create " + path);
    return path;
}

/// Enough to name the cause of a stall.
constexpr std::size_t kCausesKept = 8;

// Rounds to the nearest frame, so a time shorter than half a frame gives 0.
int FramesIn(double seconds) {
    return base::RoundToInt(seconds / engine::Engine::kFrameSeconds);
}

void ReportMissingText(std::string_view key) {
    if (!key.empty()) base::LogError(fmt::format("Missing text '{}'", key));
}

// The value only serves to add the hook during static initialisation. A missing text becomes a
// logged error, and so fails the script unless it is allowed.
const bool kWatchesTexts = engine::Engine::AddStartUpHook(
    engine::StartUp::Reset, [] { engine::TextKeys::Get().onMissing.AddListener(ReportMissingText); });

}  // namespace

// Ownership is settled while the caller's folder may still be empty, before a temporary one is
// filled in; only such a folder is deleted at the end.
Driver::Driver(app::AppOptions options, Album* album)
    : _options(std::move(options)), _album(album), _ownsDataFolder(_options.dataFolder.empty()) {
    if (_ownsDataFolder) _options.dataFolder = MakeDataFolder();
    _sink.emplace([this](base::LogLevel level, std::string_view message) { Note(level, message); });
}

Driver::~Driver() {
    // The app goes while the sink still listens, so errors from its shutdown are noted. The sink
    // must go before the loop, or logging an error again would add to the list being walked. A
    // destructor should not throw, so what is left is logged instead.
    _app.reset();
    _sink.reset();
    for (const std::string& error : _unexpectedErrors) base::LogError(error);
    std::error_code ignored;
    if (_ownsDataFolder) std::filesystem::remove_all(_options.dataFolder, ignored);
}

app::App& Driver::Game() {
    if (!_app) {
        _app.emplace(_options);
        // Step calls Game again, but the app exists by then, so this goes one level deep. Callers
        // get a game that has run its first frame.
        Step();
    }
    return *_app;
}

void Driver::Quit() {
    if (_app) _app->Quit();
    Kill();
}

void Driver::Kill() {
    // Read before the app goes, so that the next launch carries on from this time. The log is
    // checked last, to catch errors from the shutdown.
    if (_app) _options.startUnixMilliseconds = _app->Engine().UnixMilliseconds();
    _app.reset();
    CheckLog();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        app::App& game = Game();
        if (_measuresCosts) engine::Engine::Service<engine::FrameCosts>().Clear();
        const double milliseconds = Milliseconds([&] {
            game.Engine().Step();
            if (_paintsFrames && IsRunning()) {
                const engine::CostScope cost("paint");
                engine::PaintFrame();
            }
        });
        // Only a strictly slower frame replaces the entry: 12, 30 and 18 ms at one place leave the
        // 30.
        SlowFrame& slowest = _slowestByPlace[_place];
        if (milliseconds > slowest.milliseconds) {
            // The engine may have ended inside the frame, and its costs with it.
            const engine::FrameCosts* const measured = engine::FrameCosts::Find();
            slowest = {milliseconds, _place, _frameCount, measured ? measured->Costliest(kCausesKept) : slowest.costs};
        }
        ++_frameCount;
        CheckLog();
    }
}

std::vector<Driver::SlowFrame> Driver::SlowestFrames(std::size_t count) const {
    std::vector<SlowFrame> frames;
    for (const auto& [place, frame] : _slowestByPlace) frames.push_back(frame);
    std::sort(frames.begin(), frames.end(),
              [](const SlowFrame& a, const SlowFrame& b) { return a.milliseconds > b.milliseconds; });
    if (frames.size() > count) frames.resize(count);
    return frames;
}

// A cost of 3.24 ms named paint reads "3.2 paint", or "3.2 paint x4" if it was counted four times.
base::Json Driver::SlowFrame::Causes() const {
    // Below this, a cost explains no stall.
    constexpr double kShownMilliseconds = 0.5;
    base::Json::Array causes;
    for (const engine::FrameCosts::Cost& cost : costs) {
        if (cost.milliseconds < kShownMilliseconds) continue;
        causes.emplace_back(cost.count == 1 ? fmt::format("{:.1f} {}", cost.milliseconds, cost.what)
                                            : fmt::format("{:.1f} {} x{}", cost.milliseconds, cost.what, cost.count));
    }
    return causes;
}

void Driver::Wait(double seconds) {
    // Launches the game even if the time rounds to no frames.
    Game();
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    Game();
    // The condition is tested before the first frame and after the last: a limit of 3 frames gives
    // up to four tests, and a limit of 0 still gives one.
    for (int framesLeft = FramesIn(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition, double limitSeconds) {
    if (!WaitUntil(condition, limitSeconds)) throw Failure(fmt::format("waited {} s for {}", limitSeconds, what));
}

void Driver::ShiftClock(double seconds) {
    const auto milliseconds = base::SaturateCast<int64_t>(seconds * 1000);
    if (_app) {
        _app->Engine().ShiftWallClock(milliseconds);
    } else {
        _options.startUnixMilliseconds += milliseconds;
    }
}

void Driver::CheckLog() {
    if (_unexpectedErrors.empty()) return;
    // The list is emptied as it is thrown, so an error is reported once and a caller that catches
    // the Failure can play on.
    throw Failure(fmt::format("the game logged: {}", fmt::join(std::exchange(_unexpectedErrors, {}), "\n")));
}

void Driver::Note(base::LogLevel level, std::string_view message) {
    // Enough to explain a failure, and no more, however long a bot plays.
    constexpr std::size_t kKeptLines = 2'000;
    // Drops the older half at 4,000 lines, so the costly erase comes once in 2,000 messages.
    if (_log.size() == 2 * kKeptLines) _log.erase(_log.begin(), _log.begin() + kKeptLines);
    _log.emplace_back(message);

    const auto isMentioned = [&](const std::string& text) { return message.find(text) != message.npos; };
    // Allowed texts are compared as the message arrives, so allowing one later does not excuse an
    // error already noted.
    if (level == base::LogLevel::Error && std::none_of(_allowedErrors.begin(), _allowedErrors.end(), isMentioned)) {
        _unexpectedErrors.emplace_back(message);
    }
}

}  // namespace playtest
