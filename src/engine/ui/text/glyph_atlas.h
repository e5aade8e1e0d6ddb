#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace engine {

/// The one texture that all text is drawn from. A glyph is rasterised the first time it is needed at a size in window
/// pixels, so text is sharp at any window size. When the texture fills up, it starts afresh at the next frame.
class GlyphAtlas {
public:
    struct Entry {
        base::Rect area{};  ///< Around the pen, in ems.
        UvRect uv;
    };

    static GlyphAtlas& Get();

    /// Call between frames only: it may invalidate every entry.
    void BeginFrame();
    /// `outline` is in ems.
    const Entry& Find(Glyph glyph, float pixelSize, float outline);
    /// A plain white spot, for underlines.
    UvRect Solid() const;
    const Texture& GetTexture() const { return _texture; }
    /// Changes whenever the atlas starts afresh, and with it every entry.
    int Generation() const { return _generation; }

private:
    GlyphAtlas();

    void Clear();
    Entry Add(Glyph glyph, float pixelSize, float outlinePixels);
    std::optional<PixelRect> Store(const GlyphBitmap& bitmap);

    /// A glyph at a size and outline that was asked for lately, as given to `Find`, and its entry in `_entries`.
    struct Recent {
        uint32_t glyph = 0;
        uint32_t pixelSize = 0;
        uint32_t outline = 0;
        const Entry* entry = nullptr;
    };
    static constexpr std::size_t kRecent = 256;

    Texture _texture;
    std::unordered_map<uint64_t, Entry> _entries;
    /// Numbers repeat from frame to frame, so most glyphs are found here without rounding their sizes or asking the
    /// map. Each has a place of its own, picked from its glyph and size; the map never moves an entry that it holds.
    std::array<Recent, kRecent> _recent{};
    int _generation = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace engine
