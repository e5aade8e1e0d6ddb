#pragma once

#include <filesystem>
#include <string_view>

namespace pack {

/// Draws the sprites of an art file, or of a folder of them, whose names start with `prefix` on one labelled sheet.
void WritePreview(const std::filesystem::path& art, std::string_view prefix, int cellSize,
                  const std::filesystem::path& png);

}  // namespace pack
