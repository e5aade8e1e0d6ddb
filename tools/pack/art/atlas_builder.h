#pragma once

#include "pack/art/drawing.h"

namespace pack {

/// Draws the sprites, packs them onto as few pages as it can, and writes the pages and their index into `folder`.
void BuildAtlas(std::span<const Drawing> drawings, const fs::path& folder);

}  // namespace pack
