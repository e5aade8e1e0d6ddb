#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
/// A collection whose faces come in the order of HanVariant.
constexpr const char* kFallbackFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr uint8_t kMainFace = 0;
constexpr uint8_t kFirstFallbackFace = 1;
constexpr size_t kFaceCount = 5;
constexpr FT_Fixed kFixedOne = 0x10000;

FT_F26Dot6 To26Dot6(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaceCount> opened{};
    uint8_t fallback = kFirstFallbackFace;
    std::unordered_map<char32_t, Glyph> known;

    FT_Face Open(uint8_t face) {
        const bool isMain = face == kMainFace;
        const char* file = isMain ? kMainFile : kFallbackFile;
        if (!opened[face] && FT_New_Face(library, file, isMain ? 0 : face - kFirstFallbackFace, &opened[face]) != 0) {
            throw std::runtime_error(fmt::format("Cannot open {}: install fonts-play and fonts-noto-cjk.", file));
        }
        return opened[face];
    }

    Glyph Look(uint8_t face, char32_t character) {
        FT_Face source = Open(face);
        const FT_UInt index = FT_Get_Char_Index(source, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(source, index, FT_LOAD_NO_SCALE, &advance);
        return {face, static_cast<uint16_t>(index), static_cast<float>(advance) / source->units_per_EM};
    }
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->library) != 0 || FT_Stroker_New(_faces->library, &_faces->stroker) != 0) {
        throw std::runtime_error("Cannot start FreeType.");
    }
}

Font::~Font() {
    FT_Stroker_Done(_faces->stroker);
    FT_Done_FreeType(_faces->library);
}

Font& Font::Get() {
    static Font font;
    return font;
}

void Font::SetHanVariant(HanVariant variant) {
    const uint8_t fallback = kFirstFallbackFace + static_cast<uint8_t>(variant);
    if (std::exchange(_faces->fallback, fallback) != fallback) _faces->known.clear();
}

Glyph Font::Find(char32_t character) {
    if (const auto found = _faces->known.find(character); found != _faces->known.end()) return found->second;
    Glyph glyph = _faces->Look(kMainFace, character);
    if (glyph.IsMissing()) glyph = _faces->Look(_faces->fallback, character);
    // The language's own forms first; a character that only another country's face has is still drawn.
    for (uint8_t face = kFirstFallbackFace; glyph.IsMissing() && face < kFaceCount; ++face) {
        if (face != _faces->fallback) glyph = _faces->Look(face, character);
    }
    return _faces->known[character] = glyph;
}

GlyphBitmap Font::Rasterise(Glyph glyph, float pixelSize, float outline, int stretchX) {
    FT_Face face = _faces->Open(glyph.face);
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, To26Dot6(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_faces->stroker, To26Dot6(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&shape, _faces->stroker, true);
    }
    FT_Matrix stretch{stretchX * kFixedOne, 0, 0, kFixedOne};
    FT_Glyph_Transform(shape, &stretch, nullptr);

    GlyphBitmap result;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = drawn->bitmap;
        result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top, {}};
        for (int row = 0; row < result.height; ++row) {
            const uint8_t* pixels = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            result.coverage.insert(result.coverage.end(), pixels, pixels + result.width);
        }
    }
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace engine
