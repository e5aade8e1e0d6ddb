// Synthesises content/sounds into WAV files, and lists them for the engine's sound bank.

#include <fmt/format.h>

#include <future>

#include "pack/sound/score.h"
#include "pack/sound/synthesiser.h"
#include "pack/step.h"

namespace pack {
namespace {

/// Raise this when a change to the synthesiser alters what the same score sounds like.
constexpr std::string_view kSynthesiserVersion = "1";

fs::path FileOf(const Score& score) {
    return fs::path("sounds") / (score.name + ".wav");
}

void PackSounds(Context& context) {
    ScoreReader reader;
    for (const fs::path& file : ListFiles(context.Source() / "sounds", ".sound")) {
        reader.Read(ReadFile(file), file.string());
    }

    std::vector<std::future<void>> jobs;
    for (const Score& score : reader.Scores()) {
        // Called for unchanged scores too, as the claim it makes keeps their files from being
        // deleted. It alters the context, so it stays on this thread and out of the jobs.
        if (!context.NeedsWriting(FileOf(score), Hash().Add(kSynthesiserVersion).Add(score.source))) continue;
        // A deferred job runs inside `get()` below, on this thread. The lambda holds a reference
        // into `reader`, which outlives the jobs.
        jobs.push_back(std::async(score.loops ? std::launch::async : std::launch::deferred,
                                  [&] { WriteFile(context.Output() / FileOf(score), EncodeWav(Synthesise(score))); }));
    }
    // Rethrows what a job threw, which ends the step before the list is made.
    for (std::future<void>& job : jobs) job.get();

    std::string list;
    for (const Score& score : reader.Scores()) {
        // The length comes from the file on disk, so the jobs must be done, and scores that were
        // skipped are listed as well.
        list += fmt::format("{} {} {:.3f} {:d} {:.0f} {} {}\n", score.name, score.category,
                            WavSeconds(fs::file_size(context.Output() / FileOf(score))), score.loops, score.voices,
                            score.gap, score.pitchJitter);
    }
    const fs::path listFile = "sounds/bank.txt";
    if (context.NeedsWriting(listFile, Hash().Add(list))) WriteFile(context.Output() / listFile, list);
}

const Step kSounds{"sounds", Phase::Build, {"sounds"}, PackSounds};

}  // namespace
}  // namespace pack
