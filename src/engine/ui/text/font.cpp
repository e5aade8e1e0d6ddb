#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H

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

/// Moves every point of every contour outwards by `radius` pixels, along the bisector of its two edges: the outline
/// that is drawn under a letter. It costs a tenth of stroking the contours, which every first sight of a text at a size
/// pays for. A sharp corner would throw a spike, so no point moves further than kLongestShift radii, and the corner
/// comes out between a mitre and a round join.
void Fatten(FT_Outline& shape, float radius) {
    constexpr double kLongestShift = 1.3;
    const bool isClockwise = FT_Outline_Get_Orientation(&shape) == FT_ORIENTATION_TRUETYPE;
    const auto outwards = [isClockwise](double x, double y) {
        return isClockwise ? std::pair{-y, x} : std::pair{y, -x};
    };
    const double shiftIn26Dot6 = radius * 64.0;
    std::vector<FT_Vector> moved(shape.points, shape.points + shape.n_points);
    int first = 0;
    for (int contour = 0; contour < shape.n_contours; ++contour) {
        const int last = shape.contours[contour];
        const int count = last - first + 1;
        for (int i = first; i <= last; ++i) {
            // The nearest distinct neighbours on either side; a contour of one point stays where it is.
            const FT_Vector& point = shape.points[i];
            const auto distinct = [&](int step) -> std::optional<std::pair<double, double>> {
                for (int k = 1; k < count; ++k) {
                    const FT_Vector& other = shape.points[first + ((i - first + step * k) % count + count) % count];
                    const double dx = static_cast<double>(other.x - point.x);
                    const double dy = static_cast<double>(other.y - point.y);
                    const double length = std::hypot(dx, dy);
                    if (length > 0) return std::pair{step * dx / length, step * dy / length};
                }
                return std::nullopt;
            };
            const auto in = distinct(-1);
            const auto out = distinct(1);
            if (!in || !out) continue;
            const auto [inX, inY] = outwards(in->first, in->second);
            const auto [outX, outY] = outwards(out->first, out->second);
            const double cosine = inX * outX + inY * outY;
            double shiftX = inX;
            double shiftY = inY;
            if (cosine > -0.999) {
                // Along the bisector, as far as keeps both edges `radius` away.
                shiftX = (inX + outX) / (1 + cosine);
                shiftY = (inY + outY) / (1 + cosine);
            }
            const double length = std::hypot(shiftX, shiftY);
            const double scale = shiftIn26Dot6 * (length > kLongestShift ? kLongestShift / length : 1.0);
            moved[i].x = point.x + std::lround(shiftX * scale);
            moved[i].y = point.y + std::lround(shiftY * scale);
        }
        first = last + 1;
    }
    std::copy(moved.begin(), moved.end(), shape.points);
}

}  // namespace

struct Font::Faces {
    FT_Library library = nullptr;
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
    if (FT_Init_FreeType(&_faces->library) != 0) {
        throw std::runtime_error("Cannot start FreeType.");
    }
}

Font::~Font() {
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
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (outline > 0) Fatten(face->glyph->outline, outline);
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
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
