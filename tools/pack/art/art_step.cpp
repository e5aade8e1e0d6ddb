// Packs each folder of content/art into an atlas.

#include "pack/art/atlas_builder.h"

#include <fmt/format.h>

#include <future>

namespace pack {
namespace {

/// Raise this when a change to the packer alters what the same drawings produce.
constexpr std::string_view kAtlasVersion = "1";

/// Taken over the finished drawings, so a change to the palette redoes just the atlases that it shows in.
Hash HashOf(const std::vector<Drawing>& drawings) {
    Hash hash;
    hash.Add(kAtlasVersion);
    for (const auto& [data, resolution, svg] : drawings) {
        hash.Add(svg).Add(fmt::format("{} {} {} {} {} {} {} {} {} {}", data.name, resolution, data.size.x, data.size.y,
                                      data.pivot.x, data.pivot.y, data.border.left, data.border.top, data.border.right,
                                      data.border.bottom));
    }
    return hash;
}

void PackArt(Context& context) {
    const ArtSources sources(context.Source() / "art");
    std::map<std::string, std::vector<Drawing>> atlases;
    for (const pugi::xml_node sprite : sources.Sprites()) {
        try {
            atlases[sources.FileOf(sprite).atlas].emplace_back(sources, sprite);
        } catch (const ContentError& error) {
            context.Report(error);
        }
    }
    if (!context.Errors().empty()) return;

    std::vector<std::future<void>> jobs;
    for (const auto& [name, drawings] : atlases) {
        const fs::path folder = fs::path("art") / name;
        if (context.NeedsWriting(folder, HashOf(drawings))) {
            jobs.push_back(std::async(std::launch::async, BuildAtlas, std::span(drawings), context.Output() / folder));
        }
    }
    for (std::future<void>& job : jobs) job.get();
}

const Step kArt{"art", Phase::Build, {"art"}, PackArt};

}  // namespace
}  // namespace pack
