#pragma once

#include "base/math.h"

namespace engine {

class DrawList;
struct TextLayout;

/// The colours of a text. Widths are in ems, so they shrink with it.
struct TextPaint {
    base::Color color;
    base::Color outlineColor = base::Color::FromRgb(0x0A0D26);
    float outline = 0.1f;
    float shadow = 0;  ///< How far the outline also reaches downwards.
    base::Color tint;  ///< Multiplies everything, the colours of tags too.
};

/// Paints all outlines, then all letters over them. `transform` carries the layout's box into the list's view.
/// `restingScale` is the window pixels to a layout unit at which the text is usually seen, and will be sharpest.
void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint, base::Affine transform,
               float restingScale);

}  // namespace engine
