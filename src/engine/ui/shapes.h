#pragma once

#include "base/math.h"
#include "engine/render/draw_list.h"

/// The meshes of the interface that are more than a rectangle. Areas are in the space that `transform` starts from.
namespace engine {

/// The slice of a textured rectangle that a clock's hand, starting at twelve, sweeps in `turns` (-1 to 1, clockwise).
void AddSweep(DrawList& list, const Texture* texture, const base::Affine& transform, const base::Rect& area,
              const UvRect& uv, float turns, Pixel color);

/// Plain colour over all of `area` but a soft-edged rounded `hole`.
void AddRectWithHole(DrawList& list, const base::Affine& transform, const base::Rect& area, const base::Rect& hole,
                     float cornerRadius, Pixel color);

/// The box around `area` once it is transformed.
base::Rect BoundsOf(const base::Affine& transform, const base::Rect& area);

}  // namespace engine
