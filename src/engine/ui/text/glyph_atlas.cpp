/*
 * Rasterises glyphs by size and outline and packs them into one texture, row by row. Find tries a
 * small table of recent requests, then the map of entries, and only then has Add draw the glyph
 * and Store place it. Glyphs are not removed singly: when the rows run low, BeginFrame empties the
 * whole atlas. That belongs between frames, because texture coordinates handed out earlier then
 * lead to other pixels.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>

#include "engine/frame_costs.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
/// Past this row the atlas counts as full; the rest is what one more frame may need.
constexpr int kFullRow = kSide * 3 / 4;
/// Clear pixels around every glyph, so that filtering does not pick up its neighbour.
constexpr int kRim = 1;
constexpr int kSolidSide = 4;
constexpr float kLargestPixelSize = 192;
/// Small text is stored at twice its width, which keeps its spacing even between pixels.
constexpr float kLargestOversampledSize = 32;
constexpr float kStepsPerPixel = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(kSide, kSide) {
    Clear();
}

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

void GlyphAtlas::BeginFrame() {
    if (_shelfY + _shelfHeight > kFullRow) Clear();
}

void GlyphAtlas::Clear() {
    ++_generation;
    _entries.clear();
    _recent.fill({});
    _shelfX = _shelfY = _shelfHeight = 0;
    // Stored first, which puts the solid patch in the top left corner, where Solid expects it.
    Store({kSolidSide, kSolidSide, 0, 0, std::vector<uint8_t>(kSolidSide * kSolidSide, UINT8_MAX)});
}

UvRect GlyphAtlas::Solid() const {
    // Both corners are the same point, (1 + 2) / 2048, so a whole shape samples one opaque spot.
    const base::Vec2 middle((kRim + kSolidSide / 2.f) / kSide);
    return {middle, middle};
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Glyph glyph, float pixelSize, float outline) {
    pixelSize = base::Clamp(pixelSize, 1.f, kLargestPixelSize);
    const uint32_t glyphBits = uint32_t{glyph.face} << 16 | glyph.index;
    const auto sizeBits = std::bit_cast<uint32_t>(pixelSize), outlineBits = std::bit_cast<uint32_t>(outline);
    Recent& recent = _recent[(glyphBits * 31 + sizeBits * 7 + outlineBits) % kRecent];
    // Compares the exact bits, which saves the rounding and the map lookup. Requests that fall on
    // the same place replace each other.
    if (recent.entry && recent.glyph == glyphBits && recent.pixelSize == sizeBits && recent.outline == outlineBits) {
        return *recent.entry;
    }
    const auto sizeSteps = static_cast<uint16_t>(std::lround(pixelSize * kStepsPerPixel));
    // The outline comes in ems: 0.05 at 40 pixels is 2 pixels, or 8 steps. Sizes 20 and 20.1 both
    // round to 80 steps and share a glyph.
    const auto outlineSteps = static_cast<uint16_t>(std::lround(outline * pixelSize * kStepsPerPixel));
    const uint64_t key =
        uint64_t{glyph.face} << 48 | uint64_t{glyph.index} << 32 | uint64_t{sizeSteps} << 16 | outlineSteps;
    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) entry->second = Add(glyph, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel);
    recent = {glyphBits, sizeBits, outlineBits, &entry->second};
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Glyph glyph, float pixelSize, float outlinePixels) {
    const CostScope cost("glyph");
    const int stretch = pixelSize <= kLargestOversampledSize ? 2 : 1;
    const GlyphBitmap bitmap = Font::Get().Rasterise(glyph, pixelSize, outlinePixels, stretch);
    const std::optional<PixelRect> slot = Store(bitmap);
    if (!slot) return {};

    const base::Vec2 slotMin(slot->x, slot->y);
    const base::Vec2 slotSize(slot->width, slot->height);
    // With 10 rows and a top of 8 the slot is 12 high, so its bottom is 8 + 1 - 12 = -3: two rows
    // below the pen and one of rim.
    const base::Vec2 bottomLeft(bitmap.left - kRim, bitmap.top + kRim - slot->height);
    const base::Vec2 pixelsPerEm(pixelSize * stretch, pixelSize);
    return {{bottomLeft / pixelsPerEm, (bottomLeft + slotSize) / pixelsPerEm},
            {slotMin / float{kSide}, (slotMin + slotSize) / float{kSide}}};
}

std::optional<PixelRect> GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    PixelRect slot{_shelfX, _shelfY, bitmap.width + 2 * kRim, bitmap.height + 2 * kRim};
    // No room to the right, so a new row starts below the tallest glyph of this one.
    if (slot.x + slot.width > kSide) {
        slot.x = _shelfX = 0;
        slot.y = _shelfY += _shelfHeight;
        _shelfHeight = 0;
    }
    if (slot.y + slot.height > kSide) return std::nullopt;
    _shelfX += slot.width;
    _shelfHeight = std::max(_shelfHeight, slot.height);

    Bitmap& pixels = _texture.Edit(slot);
    for (int y = -kRim; y < bitmap.height + kRim; ++y) {
        for (int x = -kRim; x < bitmap.width + kRim; ++x) {
            const bool inside = x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height;
            // The rim is written too, since Clear leaves the old pixels in the texture.
            const uint8_t coverage = inside ? bitmap.coverage[y * bitmap.width + x] : 0;
            pixels.At(slot.x + kRim + x, slot.y + kRim + y) = {coverage, coverage, coverage, coverage};
        }
    }
    return slot;
}

}  // namespace engine
