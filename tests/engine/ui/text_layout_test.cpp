/*
 * Tests rich text parsing, line breaking, shrinking and font coverage without an engine. Markup
 * becomes a list of styled characters, TextLayout sets these into a given area, and the helpers
 * turn either one back into a plain string to compare. Widths are measured from sample text, so
 * the expectations do not depend on the metrics of the font.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kSize = 40;
// With the smallest size equal to the normal one, text cannot shrink and has to wrap.
constexpr TextFormat kRigid{.fontSize = kSize, .minFontSize = kSize};

std::u32string Letters(const RichText& text) {
    std::u32string letters;
    for (const StyledCharacter& character : text.characters) letters += character.code;
    return letters;
}

/// The letters as they were set, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        // Characters of one line share a pen height, so a change of y marks a new line. Blanks are
        // left out, and "one two" reads "onetwo".
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += U'|';
        if (!layout.characters[i].IsBlank()) lines += layout.characters[i].style.code;
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return TextLayout::Measure(RichText::Plain(text), kRigid).x;
}

TEST(RichText, TagsNestAndRestoreWhatWasOutside) {
    const RichText text = RichText::Parse(
        "a<color=red>b<size=50%><color=#00FF00>c</color></size><link=\"k\"><u>d</u></link></color>e", 40);
    ASSERT_EQ(Letters(text), U"abcde");
    const auto& c = text.characters;
    EXPECT_FALSE(c[0].color || c[4].color);
    EXPECT_EQ(c[2].color, base::Color::FromRgb(0x00FF00));
    // Closing the inner colour brings back the red around it, and closing the size brings back the
    // full scale.
    EXPECT_EQ(c[3].color, base::Color::FromRgb(0xFF0000));
    EXPECT_EQ(c[2].scale, 0.5f);
    EXPECT_EQ(c[3].scale, 1.f);
    EXPECT_TRUE(c[3].underlined && !c[4].underlined);
    EXPECT_EQ(text.links.at(c[3].link), "k");
    EXPECT_EQ(c[4].link, StyledCharacter::kNoLink);
}

TEST(RichText, WhatIsNoTagStaysText) {
    // Tags with a bad value stay as text, while a stray closing tag is dropped. Each broken UTF-8
    // byte becomes U+FFFD: a lead byte with nothing after it, or a continuation byte on its own.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1 < 2 <u>x", U"1 < 2 x"},    {"<color=nope>x", U"<color=nope>x"},
        {"<size=big>", U"<size=big>"}, {"</color>x<", U"x<"},
        {"a\xE4", U"a\uFFFD"},         {"\x80z", U"\uFFFDz"}};
    for (const auto& [markup, letters] : cases) EXPECT_EQ(Letters(RichText::Parse(markup, kSize)), letters) << markup;
    EXPECT_EQ(Letters(RichText::Plain("<u>x</u>")), U"<u>x</u>");
}

TEST(TextLayout, BreaksLinesAsEachScriptDoes) {
    // Each area is as wide as widestLine. Japanese may break between characters, but no line may
    // start with a full stop, so the character before it moves down too. Korean breaks at spaces:
    // with room for all but the last syllable, the whole word moves.
    const struct {
        std::string_view text, widestLine;
        std::u32string_view lines;
    } cases[] = {{"one two three", "one two th", U"onetwo|three"},
                 {"a\nb", "a b c", U"a|b"},
                 {"防衛塔を強化", "防衛塔を", U"防衛塔を|強化"},
                 {"防衛塔を。強化", "防衛塔を", U"防衛塔|を。強化"},
                 {"타워 강화하기", "타워 강화하", U"타워|강화하기"}};
    for (const auto& [text, widestLine, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout::Set(RichText::Plain(text), kRigid, {WidthOf(widestLine), 500})), lines) << text;
    }
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndCutsOnlyAtItsSmallest) {
    const TextFormat format{.fontSize = kSize, .minFontSize = kSize / 2};
    const RichText word = RichText::Plain("Reinforcements");
    const float width = WidthOf("Reinforcements");

    const TextLayout shrunk = TextLayout::Set(word, format, {width * 0.7f, 500});
    EXPECT_EQ(shrunk.lineCount, 1);
    // At 0.7 of the width the word fits at about 0.7 of its size, above the minimum of half.
    EXPECT_NEAR(shrunk.fontSize, kSize * 0.68f, 1.5f);
    EXPECT_FALSE(shrunk.clipped);

    // Even at half size the word needs 0.5 of its width, so at 0.3 it is cut, and the ellipsis
    // itself must fit.
    const TextLayout cut = TextLayout::Set(word, format, {width * 0.3f, kSize / 2});
    EXPECT_TRUE(cut.clipped);
    EXPECT_EQ(cut.characters.back().style.code, U'…');
    EXPECT_LE(cut.characters.back().Box().max.x, width * 0.3f);
}

TEST(Font, CoversEveryScriptOfTheGame) {
    for (const char32_t letter : std::u32string_view(U"Aé…Жあ한汉漢★×"))
        EXPECT_FALSE(Font::Get().Find(letter).IsMissing());
    EXPECT_TRUE(Font::Get().Find(U'\U0010FFF0').IsMissing());
}

}  // namespace
}  // namespace engine
