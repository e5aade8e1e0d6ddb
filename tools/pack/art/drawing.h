#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/bitmap.h"
#include "pack/art/art_sources.h"

namespace pack {

/// One `<sprite>`, read and checked: what the game will know of it, and a plain SVG document that draws it.
struct Drawing {
    Drawing(const ArtSources& sources, pugi::xml_node sprite);

    /// Draws it with `density` pixels for each of its own.
    engine::Bitmap Rasterize(float density) const;

    engine::SpriteData data;
    /// The density at which it is packed. Soft things such as glows and nebulae need less than 1.
    float resolution = 1;
    std::string svg;
};

}  // namespace pack
