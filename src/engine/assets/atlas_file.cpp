/*
 * Writes and reads the text index of a packed atlas. Saving puts a marker line before the sprites
 * of each page; loading opens a page at each marker and adds the sprites that follow to it. Both
 * take their numbers from NumbersOf, so the order within a line agrees.
 */
#include "engine/assets/atlas_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kIndexName = "index.txt";
constexpr std::string_view kPageLine = "page";

/// The numbers of a sprite's line, in their order. Those of its silhouette follow, if it has one.
auto NumbersOf(SpriteData& sprite) {
    auto& [left, top, right, bottom] = sprite.border;
    return std::array{&sprite.size.x, &sprite.size.y, &sprite.pivot.x, &sprite.pivot.y, &left, &top, &right, &bottom};
}

auto NumbersOf(UvRect& uv) {
    return std::array{&uv.topLeft.x, &uv.topLeft.y, &uv.bottomRight.x, &uv.bottomRight.y};
}

// Takes a copy because NumbersOf wants a record that may be changed, while saving has const ones.
// Each number brings its own leading space.
void Write(std::ostream& stream, auto record) {
    for (const float* number : NumbersOf(record)) stream << fmt::format(" {}", *number);
}

bool Read(std::istream& stream, auto& record) {
    for (float* number : NumbersOf(record)) stream >> *number;
    return !stream.fail();
}

}  // namespace

std::filesystem::path AtlasPageFile(const std::filesystem::path& folder, std::size_t page) {
    return folder / fmt::format("{}.page", page);
}

void SaveAtlasIndex(const std::filesystem::path& folder, const AtlasIndex& index) {
    std::ofstream stream(folder / kIndexName);
    for (const std::vector<SpriteData>& page : index) {
        stream << kPageLine << '\n';
        for (const SpriteData& sprite : page) {
            stream << sprite.name;
            Write(stream, sprite);
            Write(stream, sprite.uv);
            if (sprite.silhouetteUv) Write(stream, *sprite.silhouetteUv);
            stream << '\n';
        }
    }
    // A file that did not open fails every write as well, so this one check covers the whole save.
    if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write the atlas {}", folder.string()));
}

AtlasIndex LoadAtlasIndex(const std::filesystem::path& folder) {
    const auto damaged = [&] { return std::runtime_error(fmt::format("the atlas {} is damaged", folder.string())); };
    AtlasIndex index;
    std::ifstream stream(folder / kIndexName);
    for (std::string line; std::getline(stream, line);) {
        if (line == kPageLine) {
            index.emplace_back();
            continue;
        }
        std::istringstream words(line);
        SpriteData sprite;
        words >> sprite.name;
        if (index.empty() || !Read(words, sprite) || !Read(words, sprite.uv)) throw damaged();
        // A line with 12 numbers has run out here, so the read fails and the sprite has no
        // silhouette; one with 16 has it.
        if (UvRect uv; Read(words, uv)) sprite.silhouetteUv = uv;
        index.back().push_back(std::move(sprite));
    }
    // A missing index yields no lines and so ends up here too.
    if (index.empty()) throw damaged();
    return index;
}

}  // namespace engine
