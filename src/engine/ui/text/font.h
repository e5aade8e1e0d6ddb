#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Han characters are drawn differently from country to country.
enum class HanVariant : uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// One shape of one of the font's faces.
struct Glyph {
    uint8_t face = 0;
    uint16_t index = 0;
    float advance = 0;  ///< In ems.

    bool IsMissing() const { return index == 0; }
};

/// A glyph's coverage, one byte a pixel, top row first. `left` and `top` lead from the pen to the first pixel.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

/// The game's one typeface: Play Bold, and Noto Sans CJK for whatever that lacks. Measuring needs no window.
class Font {
public:
    static constexpr float kLineHeight = 1.2f;  ///< In ems, like the next.
    static constexpr float kAscent = 0.925f;    ///< Centres a capital letter in its line.

    /// Throws if the font files are not installed.
    static Font& Get();

    void SetHanVariant(HanVariant variant);
    /// From Play Bold, else from the face of the Han variant, else from any other face. Missing when none has it.
    Glyph Find(char32_t character);

    /// Draws `glyph` at `pixelSize` to the em, fattened by `outline` pixels and then widened `stretchX` times.
    GlyphBitmap Rasterise(Glyph glyph, float pixelSize, float outline, int stretchX);

private:
    Font();
    ~Font();

    struct Faces;
    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
