#pragma once

#include "engine/assets/sprite.h"

#include <filesystem>
#include <vector>

// A packed atlas is a folder: its pages, and an index with a line of text for each sprite.

namespace engine {

/// How many times a page may be halved for drawing small before its sprites would bleed into each other.
inline constexpr int kAtlasMipLevels = 2;

/// The sprites of each page. The index holds neither their textures nor the name of their atlas.
using AtlasIndex = std::vector<std::vector<SpriteData>>;

std::filesystem::path AtlasPageFile(const std::filesystem::path& folder, std::size_t page);
void SaveAtlasIndex(const std::filesystem::path& folder, const AtlasIndex& index);
AtlasIndex LoadAtlasIndex(const std::filesystem::path& folder);

}  // namespace engine
