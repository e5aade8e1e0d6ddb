#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Paints the world through the main camera, then the canvases over it. The list is good until the next call.
const DrawList& PaintFrame();

}  // namespace engine
