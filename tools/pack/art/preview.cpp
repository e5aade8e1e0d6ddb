/*
 * Selects sprites by location and name prefix, renders each to fit a cell, and saves the labelled
 * sheet.
 */
#include "pack/art/preview.h"

#include "common/contact_sheet.h"
#include "pack/art/drawing.h"

#include <fmt/format.h>

namespace pack {
namespace {

constexpr float kMaxEnlargement = 2;

// Starts at the path itself, so it takes a file or a folder, and stops before the filesystem root.
fs::path ArtFolderAbove(const fs::path& path) {
    for (fs::path folder = path; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "palette.svg")) return folder;
    }
    throw ContentError(path, 0, "is not inside content/art");
}

}  // namespace

void WritePreview(const fs::path& art, std::string_view prefix, int cellSize, const fs::path& png) {
    // The canonical path is absolute, which lets the upward walk reach the art folder, and this
    // throws if the path does not exist.
    const fs::path chosen = fs::canonical(art);
    const ArtSources sources(ArtFolderAbove(chosen));
    tools::ContactSheet sheet(cellSize, cellSize);
    for (const pugi::xml_node sprite : sources.Sprites()) {
        // A relative path that begins with ".." leads out of the chosen file or folder.
        const bool inChosen = *sources.FileOf(sprite).path.lexically_relative(chosen).begin() != "..";
        if (!inChosen || !std::string_view(sprite.attribute("name").value()).starts_with(prefix)) continue;
        const Drawing drawing(sources, sprite);
        const base::Vec2 size = drawing.data.size;
        // The longer side decides: in a cell of 128, a 256x64 sprite gets density 0.5, while a
        // 32x32 one would get 4 and is held at 2.
        const float density = std::min(kMaxEnlargement, cellSize / std::max(size.x, size.y));
        sheet.Add(drawing.Rasterize(density), fmt::format("{} {:.0f}x{:.0f}", drawing.data.name, size.x, size.y));
    }
    if (sheet.Count() == 0) throw ContentError(art, 0, "holds no such sprite");
    sheet.Save(png);
}

}  // namespace pack
