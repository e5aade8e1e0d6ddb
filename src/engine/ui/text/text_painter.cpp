#include "engine/ui/text/text_painter.h"

#include <span>

#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

using base::Vec2;

constexpr float kUnderlineTop = -0.12f;
constexpr float kUnderlineBottom = -0.19f;
/// A text that a tween scales is rasterised at this many sizes for each doubling, not at a new one every frame.
constexpr float kSizesPerOctave = 2;

class Painter {
public:
    Painter(DrawList& list, const base::Affine& transform, float restingScale) : _list(list), _transform(transform) {
        const base::Affine toPixels = list.View() * transform;
        const float scale = base::Length(toPixels.yAxis);
        const float steps = std::round(std::log2(scale / restingScale) * kSizesPerOctave);
        _rasterScale = restingScale * std::exp2(steps / kSizesPerOctave);
        if (toPixels.xAxis.y == 0 && base::Approximately(scale, _rasterScale)) _pixelRows = toPixels;
    }

    float RasterScale() const { return _rasterScale; }

    /// None for a blank.
    const GlyphAtlas::Entry* Find(const PlacedCharacter& character, float outline) {
        return character.IsBlank() ? nullptr
                                   : &_atlas.Find(character.glyph, character.fontSize * _rasterScale, outline);
    }

    /// `glyph` is what `Find` gives for the character and outline.
    void Paint(const PlacedCharacter& character, const GlyphAtlas::Entry* glyph, float outline, float drop,
               base::Color color) {
        const Vec2 pen(character.pen.x, OnPixelRow(character.pen.y - drop * character.fontSize));
        if (glyph) Add(glyph->area, glyph->uv, pen, character.fontSize, color);
        if (character.style.underlined) {
            const float rim = outline / 2;
            const base::Rect line{{0, kUnderlineBottom - rim}, {character.glyph.advance, kUnderlineTop + rim}};
            Add(line, _atlas.Solid(), pen, character.fontSize, color);
        }
    }

private:
    /// A baseline between two rows of pixels would blur the whole line.
    float OnPixelRow(float y) const {
        if (!_pixelRows) return y;
        return (std::round(y * _pixelRows->yAxis.y + _pixelRows->origin.y) - _pixelRows->origin.y) /
               _pixelRows->yAxis.y;
    }

    void Add(const base::Rect& ems, const UvRect& uv, Vec2 pen, float fontSize, base::Color color) {
        _list.AddRect(&_atlas.GetTexture(), _transform, {pen + ems.min * fontSize, pen + ems.max * fontSize}, uv,
                      Tint(color));
    }

    DrawList& _list;
    GlyphAtlas& _atlas = GlyphAtlas::Get();
    base::Affine _transform;
    float _rasterScale = 1;
    std::optional<base::Affine> _pixelRows;
};

}  // namespace

void PaintText(DrawList& list, const TextLayout& layout, const TextPaint& paint, base::Affine transform,
               float restingScale, PaintedGlyphs* glyphs) {
    if (layout.characters.empty() || base::Cross(transform.xAxis, transform.yAxis) == 0) return;
    Painter painter(list, transform, restingScale);
    const base::Color tint = paint.tint.WithAlpha(paint.tint.a * paint.color.a);

    // The entries hold while the atlas has not started afresh and the characters are asked for at the same sizes.
    const std::span<const PlacedCharacter> characters = layout.characters;
    const int generation = GlyphAtlas::Get().Generation();
    const bool isKnown = glyphs && glyphs->entries.size() == 2 * characters.size() &&
                         glyphs->atlasGeneration == generation && glyphs->rasterScale == painter.RasterScale() &&
                         glyphs->outline == paint.outline;
    if (glyphs && !isKnown) {
        // In the memory of the entries before, as a label that grows into view is painted at a few sizes in turn.
        glyphs->entries.assign(2 * characters.size(), nullptr);
        glyphs->atlasGeneration = generation;
        glyphs->rasterScale = painter.RasterScale();
        glyphs->outline = paint.outline;
    }
    const auto glyphOf = [&](std::size_t index, bool isOutlined) {
        if (isKnown) return glyphs->entries[2 * index + isOutlined];
        const GlyphAtlas::Entry* glyph = painter.Find(characters[index], isOutlined ? paint.outline : 0);
        if (glyphs) glyphs->entries[2 * index + isOutlined] = glyph;
        return glyph;
    };

    // The outline lies under the whole letter. Fading it faster keeps it from showing through a fading one. Its shadow
    // is the same glyph, lower down.
    const base::Color outlineColor = paint.outlineColor * tint.WithAlpha(tint.a * tint.a);
    if (paint.shadow > 0 || paint.outline > 0) {
        for (std::size_t index = 0; index < characters.size(); ++index) {
            const PlacedCharacter& character = characters[index];
            const base::Color color =
                outlineColor.WithAlpha(outlineColor.a * character.style.color.value_or(base::Color{}).a);
            const GlyphAtlas::Entry* glyph = glyphOf(index, true);
            if (paint.shadow > 0) painter.Paint(character, glyph, paint.outline, paint.shadow, color);
            if (paint.outline > 0) painter.Paint(character, glyph, paint.outline, 0, color);
        }
    }
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const PlacedCharacter& character = characters[index];
        painter.Paint(character, glyphOf(index, false), 0, 0,
                      character.style.color.value_or(paint.color.WithAlpha(1)) * tint);
    }
}

}  // namespace engine
