/*
 * Rasterises Latin, Korean and Japanese glyphs with and without an outline and compares the two
 * bitmaps' boxes.
 */
#include "engine/ui/text/font.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

TEST(Font, AnOutlineFattensAGlyphEvenlyOnEverySide) {
    const Engine engine;
    constexpr float kOutline = 3;
    for (const char32_t character : {U'O', U'H', U'한', U'ス'}) {
        const Glyph glyph = Font::Get().Find(character);
        const GlyphBitmap plain = Font::Get().Rasterise(glyph, 40, 0, 1);
        const GlyphBitmap outlined = Font::Get().Rasterise(glyph, 40, kOutline, 1);
        // An empty bitmap would make the comparisons below meaningless, so the test stops here.
        ASSERT_GT(plain.width, 0) << static_cast<int>(character);
        EXPECT_NEAR(outlined.left, plain.left - kOutline, 1) << static_cast<int>(character);
        EXPECT_NEAR(outlined.top, plain.top + kOutline, 1) << static_cast<int>(character);
        // Both sides grow by 3, so a width of 20 becomes about 26; the tolerance is 2 because each
        // edge may round by 1.
        EXPECT_NEAR(outlined.width, plain.width + 2 * kOutline, 2) << static_cast<int>(character);
        EXPECT_NEAR(outlined.height, plain.height + 2 * kOutline, 2) << static_cast<int>(character);
    }
}

}  // namespace
}  // namespace engine
