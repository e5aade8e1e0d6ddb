#pragma once

#include "pack/art/art_sources.h"

namespace pack {

/// Writes a sprite's shapes as plain SVG that stands alone: palette names become colours and gradients, classes become
/// attributes, and `<use>`, `<mirror>`, `<around>` and `<scatter>` are spelled out. See docs/art.md.
std::string WriteSvgShapes(const ArtSources& sources, pugi::xml_node sprite);

}  // namespace pack
