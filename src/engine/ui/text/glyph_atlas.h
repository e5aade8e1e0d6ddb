#pragma once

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

private:
    GlyphAtlas();

    void Clear();
    Entry Add(Glyph glyph, float pixelSize, float outlinePixels);
    std::optional<PixelRect> Store(const GlyphBitmap& bitmap);

    Texture _texture;
    std::unordered_map<uint64_t, Entry> _entries;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace engine
