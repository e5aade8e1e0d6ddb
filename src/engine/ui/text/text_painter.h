#pragma once

#include <vector>

#include "base/math.h"
#include "engine/ui/text/glyph_atlas.h"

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

/// Where in the atlas a text's characters were found when it was last painted, for the next time that it is painted at
/// the same size: a label is painted in every frame, and mostly as it was. Its owner empties it when the layout
/// changes.
struct PaintedGlyphs {
    /// Two for each character, without its outline and with it. None for a blank.
    std::vector<const GlyphAtlas::Entry*> entries;
    int atlasGeneration = 0;
    float rasterScale = 0;
    float outline = 0;

    void Clear() { entries.clear(); }
};

/// Paints all outlines, then all letters over them. `transform` carries the layout's box into the list's view.
/// `restingScale` is the window pixels to a layout unit at which the text is usually seen, and will be sharpest.
/// `glyphs`, where given, keeps where the characters were found, and is used where it holds for this painting.
void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint, base::Affine transform,
               float restingScale, PaintedGlyphs* glyphs = nullptr);

}  // namespace engine
