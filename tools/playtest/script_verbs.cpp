// The verbs that run scripts: one, or all those of the gallery.

#include <fmt/format.h>

#include <algorithm>

#include "playtest/album.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

struct Played {
    int64_t frames;
    /// The slowest frame of each of the slowest lines. Pictures are painted between frames and count for none.
    base::Json slowest;
};

/// A failure leaves a picture of where the game stood.
Played Play(const fs::path& script, const Arguments& arguments, Album* album, std::size_t slowestShown = 5) {
    // Each script gets a driver of its own, so the frame count and slowest frames belong to that
    // script alone.
    Driver driver(arguments.Options(), album);
    try {
        RunScript(script, driver);
    } catch (const Failure&) {
        if (album && driver.IsRunning()) album->Shoot("failure");
        throw;
    }
    driver.Quit();
    base::Json::Array slowest;
    for (const Driver::SlowFrame& frame : driver.SlowestFrames(slowestShown)) {
        slowest.push_back(base::Json::Object{
            {"ms", base::RoundToEven(frame.milliseconds, 1)}, {"at", frame.place}, {"causes", frame.Causes()}});
    }
    return {driver.FrameCount(), std::move(slowest)};
}

base::Json Run(const Arguments& arguments) {
    // Pictures are optional here. Without --out there is no album, Play receives null, and the
    // result starts from an empty Json that holds only the frame figures.
    std::optional<Album> album;
    if (!arguments.Text("--out").empty()) album.emplace(arguments.Text("--out"));
    // The maximum comes before the cast, as a negative number would turn into a huge unsigned one:
    // --slowest -1 asks for none.
    Played played = Play(arguments.Text("script"), arguments, album ? &*album : nullptr,
                         static_cast<std::size_t>(std::max(arguments.Int("--slowest"), 0)));
    base::Json result = album ? album->Close() : base::Json();
    result.Set("frames", played.frames);
    result.Set("slowest_frames", std::move(played.slowest));
    return result;
}

std::vector<fs::path> GalleryScripts(std::string_view prefix) {
    std::vector<fs::path> scripts;
    for (const fs::path& file : fs::directory_iterator(QS_GALLERY_DIR)) {
        if (file.extension() == ".play" && file.stem().string().starts_with(prefix)) scripts.push_back(file);
    }
    if (scripts.empty()) throw Failure(fmt::format("no script of {} starts with '{}'", QS_GALLERY_DIR, prefix));
    // A directory is listed in no particular order, so sorting is what makes the scripts run in
    // the same order each time.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// One album takes the pictures of all the scripts. A script that fails is logged and the next one
// still runs, so a single broken screen does not cost the rest of the gallery. The frame figures
// that Play returns are not used here.
base::Json Gallery(const Arguments& arguments) {
    Album album(arguments.Text("folder"));
    for (const fs::path& script : GalleryScripts(arguments.Text("--only"))) {
        // Sets the pictures of different scripts apart in the shared folder: those of shop.play
        // begin with "shop_".
        album.SetPrefix(script.stem().string() + "_");
        try {
            Play(script, arguments, &album);
        } catch (const Failure& failure) {
            base::LogError(failure.what());
        }
    }
    return album.Close();
}

base::Json ListSteps(const Arguments&) {
    const std::vector<std::string> lines = DescribeSteps();
    for (const std::string& line : lines) fmt::print("{}\n", line);
    return base::Json::Object{{"steps", lines.size()}};
}

// The third text of an argument, as in "5" for --slowest, is its default.
const Verb kVerbs[] = {
    {"run",
     "Plays a script",
     {{"script", "One step a line"},
      {"--out", "The folder for its pictures"},
      {"--slowest", "How many of the slowest lines it names", "5"}},
     Run},
    {"gallery",
     "Takes a picture of every screen, and makes contact sheets",
     {{"folder", "Where they go"}, {"--only", "Only the gallery's scripts whose names start with this"}},
     Gallery},
    {"steps", "Lists what scripts can do", {}, ListSteps},
};

}  // namespace
}  // namespace playtest
