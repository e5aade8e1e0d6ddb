#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/frame_costs.h"

namespace playtest {

class Album;

/// The game did not do what was expected of it.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One player's device: a headless game on a stepped clock, with a new data folder that lasts across restarts. An error
/// that the game logs becomes a Failure at the end of that frame, unless it was allowed.
class Driver {
public:
    /// Without an album, no pictures are drawn. Without a data folder in the options, a new one is made, and removed at
    /// the end; one that is given is kept.
    explicit Driver(app::AppOptions options, Album* album = nullptr);
    ~Driver();

    /// Changes hold from the next launch.
    app::AppOptions& Options() { return _options; }
    Album* GetAlbum() const { return _album; }

    bool IsRunning() const { return _app.has_value(); }
    /// Launches the game unless it is running.
    app::App& Game();
    /// Ends the game in good order.
    void Quit();
    /// Ends the game without warning it.
    void Kill();

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Steps until the condition holds. False if it still does not after `limitSeconds`.
    bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);
    /// The same, but a stall is a Failure that names what was awaited.
    void Await(std::string_view what, const std::function<bool()>& condition, double limitSeconds);
    /// Moves the wall clock, whether the game is running or not.
    void ShiftClock(double seconds);
    int64_t FrameCount() const { return _frameCount; }

    /// A frame that took long, the script line that it came in, and what in it cost most.
    struct SlowFrame {
        double milliseconds = 0;
        std::string place;
        int64_t frame = 0;
        std::vector<engine::FrameCosts::Cost> costs;

        /// What it spent a noticeable time on, as "milliseconds what", with "xN" when that happened N times.
        base::Json Causes() const;
    };
    /// Names where the frames from now on come from.
    void SetPlace(std::string place) { _place = std::move(place); }
    /// Whether the slowest frames say what they spent their time on; a bench that times every frame can do without.
    void SetMeasuresCosts(bool measures) { _measuresCosts = measures; }
    /// From now on each frame is painted as the window's would be, inside its time; headless it is not.
    void SetPaintsFrames(bool paints) { _paintsFrames = paints; }
    /// The slowest frame of each place, slowest first, as many as asked for.
    std::vector<SlowFrame> SlowestFrames(std::size_t count) const;

    /// From now on, errors that contain this text are expected.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    void CheckLog();
    /// The latest few thousand messages.
    const std::vector<std::string>& Log() const { return _log; }

private:
    void Note(base::LogLevel level, std::string_view message);

    app::AppOptions _options;
    Album* _album;
    bool _ownsDataFolder;
    int64_t _frameCount = 0;
    bool _paintsFrames = false;
    bool _measuresCosts = true;
    std::string _place;
    std::map<std::string, SlowFrame, std::less<>> _slowestByPlace;
    std::vector<std::string> _log;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _unexpectedErrors;
    std::optional<base::ScopedLogSink> _sink;
    std::optional<app::App> _app;
};

}  // namespace playtest
