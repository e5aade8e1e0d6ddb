/*
 * Breaks styled characters into lines, shrinks them until they fit a box, and gives each glyph its
 * pen position. `Set` wraps at the full size, then wraps again from scratch at smaller sizes until
 * the result fits or the minimum is reached. What still doesn't fit is dropped or cut short before
 * the lines are placed from the top down. `Measure` does only the first wrapping. A line is a
 * range of indices into the text, and the ranges follow each other without gaps.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace engine {
namespace {

using base::Vec2;
using Characters = std::span<const StyledCharacter>;

constexpr float kTolerance = 0.01f;
constexpr float kShrinkStep = 0.95f;
/// The air above and below a line, in ems, which may stick out of the box.
constexpr float kLeading = Font::kLineHeight - 1;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）］｝」』】〉》〕・ー～…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ％,.!?:;)]%";
constexpr std::u32string_view kNeverEndsLine = U"（［｛「『【〈《〔([+";

bool IsSpace(char32_t code) {
    return code <= U' ' || code == U'\u3000' || code == U'\u200B';
}

/// Chinese and Japanese are written without spaces. Korean has them, and wraps like English.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

// Breaks go after a space, after a hyphen that a letter follows (`well-known`, but not `1-2`), and
// on either side of an ideograph unless the punctuation lists forbid it.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before)) return true;
    if (before == U'-' && after >= U'A') return true;
    return (IsIdeographic(before) || IsIdeographic(after)) &&
           kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

// Line breaks, zero-width spaces and other control characters take no room, and a tab is as wide
// as a space.
Glyph GlyphOf(char32_t code) {
    if (!IsSpace(code) || code == U' ' || code == U'\u3000') return Font::Get().Find(code);
    Glyph blank = Font::Get().Find(U' ');
    if (code != U'\t') blank.advance = 0;
    return blank;
}

float Advance(const StyledCharacter& character, float fontSize) {
    return GlyphOf(character.code).advance * character.scale * fontSize;
}

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< Without the spaces at its end.
    float fontSize = 0;
    bool splitsWord = false;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{};
};

// Takes characters until one that isn't a space passes `maxWidth`, then goes back to the last
// possible break. With advances of 10 and a width of 45, `ab cde` passes it at `d` (50), so the
// line ends before `c`, with a width of 20 and the space inside its range. The width must be above
// 0 before a line can be cut, so it holds at least one character and the caller's loop moves on.
Line TakeLine(Characters text, size_t begin, float fontSize, float maxWidth) {
    Line line{begin, begin};
    Line atLastBreak = line;
    float pen = 0;
    while (line.end < text.size()) {
        const StyledCharacter& next = text[line.end];
        pen += Advance(next, fontSize);
        if (!IsSpace(next.code)) {
            // Saved before `next` is added and before `splitsWord` can be set, so going back to it
            // gives a line that splits no word.
            if (line.width > 0 && CanBreakBetween(text[line.end - 1].code, next.code)) atLastBreak = line;
            if (line.width > 0 && pen > maxWidth + kTolerance) {
                line.splitsWord = true;
                return atLastBreak.end > begin ? atLastBreak : line;
            }
            line.width = pen;
        }
        line.fontSize = std::max(line.fontSize, next.scale * fontSize);
        ++line.end;
        if (next.code == U'\n') break;
    }
    return line;
}

float HeightOf(std::span<const Line> lines, float spacing) {
    float height = 0;
    for (const Line& line : lines) height += line.fontSize * Font::kLineHeight * (height > 0 ? spacing : 1);
    return height;
}

Paragraph BreakIntoLines(Characters text, const TextFormat& format, float fontSize, float width) {
    Paragraph paragraph;
    // A line break belongs to the line that it ends, so one at the very end of the text opens no
    // further line. An empty text has no lines and no size.
    for (size_t begin = 0; begin < text.size(); begin = paragraph.lines.back().end) {
        paragraph.lines.push_back(TakeLine(text, begin, fontSize, format.wrap ? width : TextLayout::kUnbounded));
        paragraph.size.x = std::max(paragraph.size.x, paragraph.lines.back().width);
    }
    paragraph.size.y = HeightOf(paragraph.lines, format.lineSpacing);
    return paragraph;
}

bool FitsHeight(float height, float fontSize, Vec2 box) {
    return height - kLeading * fontSize <= box.y + kTolerance;
}

// A split word counts as a misfit, so a text shrinks before a word is torn apart, even if it would
// fit the box.
bool FitsWell(const Paragraph& paragraph, float fontSize, Vec2 box) {
    return paragraph.size.x <= box.x + kTolerance && FitsHeight(paragraph.size.y, fontSize, box) &&
           std::none_of(paragraph.lines.begin(), paragraph.lines.end(),
                        [](const Line& line) { return line.splitsWord; });
}

/// Leaves the first line whatever its height. Tells whether any went.
bool DropLinesBelowBox(Paragraph& paragraph, float spacing, float fontSize, Vec2 box) {
    size_t kept = 1;
    const std::span<const Line> lines = paragraph.lines;
    while (kept < lines.size() && FitsHeight(HeightOf(lines.first(kept + 1), spacing), fontSize, box)) ++kept;
    // An empty text leaves here too, so the resize below can only shorten the list.
    if (kept >= lines.size()) return false;
    paragraph.lines.resize(kept);
    paragraph.size.y = HeightOf(paragraph.lines, spacing);
    return true;
}

// The ellipsis looks like the first character, and its room is set aside first. With advances of
// 10 and a width of 45, three characters stay and `width` becomes 40. In a box narrower than the
// ellipsis, it stands alone. `text` must not be empty.
std::vector<StyledCharacter> EndWithEllipsis(Characters text, float fontSize, float maxWidth, float& width) {
    StyledCharacter ellipsis = text.front();
    ellipsis.code = kEllipsis;
    std::vector<StyledCharacter> kept;
    width = Advance(ellipsis, fontSize);
    for (const StyledCharacter& character : text) {
        if (width + Advance(character, fontSize) > maxWidth) break;
        width += Advance(character, fontSize);
        kept.push_back(character);
    }
    kept.push_back(ellipsis);
    return kept;
}

void PlaceLine(TextLayout& layout, Characters text, Vec2 pen) {
    for (const StyledCharacter& character : text) {
        layout.characters.push_back({character, GlyphOf(character.code), pen, character.scale * layout.fontSize});
        pen.x += layout.characters.back().Width();
    }
}

}  // namespace

base::Rect PlacedCharacter::Box() const {
    const float bottom = pen.y - (Font::kLineHeight - Font::kAscent) * fontSize;
    return {{pen.x, bottom}, {pen.x + Width(), pen.y + Font::kAscent * fontSize}};
}

bool PlacedCharacter::IsBlank() const {
    return IsSpace(style.code);
}

Vec2 TextLayout::Measure(const RichText& text, const TextFormat& format, float width) {
    return BreakIntoLines(text.characters, format, format.fontSize, width).size;
}

TextLayout TextLayout::Set(const RichText& text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    layout.fontSize = format.fontSize;
    Paragraph paragraph = BreakIntoLines(text.characters, format, layout.fontSize, box.x);
    while (!FitsWell(paragraph, layout.fontSize, box) && layout.fontSize > format.minFontSize) {
        // Rounding down gives whole sizes, such as 36, 34, 32, and the last try is at exactly the
        // minimum.
        layout.fontSize = std::max(format.minFontSize, std::floor(layout.fontSize * kShrinkStep));
        paragraph = BreakIntoLines(text.characters, format, layout.fontSize, box.x);
    }
    const bool linesDropped = DropLinesBelowBox(paragraph, format.lineSpacing, layout.fontSize, box);
    layout.lineCount = static_cast<int>(paragraph.lines.size());

    // Starts at the top edge of the text, and each line then moves it down to its own bottom. A
    // text 60 high, centred in a box of 100, starts at 60 + 40 * 0.5 = 80.
    float bottom = paragraph.size.y + (box.y - paragraph.size.y) * format.align.y;
    for (const Line& line : paragraph.lines) {
        // Must add up to what `HeightOf` counted, or the text would drift from its alignment.
        bottom -= line.fontSize * Font::kLineHeight * (line.begin > 0 ? format.lineSpacing : 1);
        const float baseline = bottom + line.fontSize * (Font::kLineHeight - Font::kAscent);
        Characters characters = Characters(text.characters).subspan(line.begin, line.end - line.begin);
        float width = line.width;
        // Declared out here because `characters` may point into it until the line is placed.
        std::vector<StyledCharacter> shortened;
        // The last line that was kept gets an ellipsis even if it fits, to show that more text
        // followed. The call also updates `width`, which the alignment below needs.
        if (width > box.x + kTolerance || (linesDropped && &line == &paragraph.lines.back())) {
            characters = shortened = EndWithEllipsis(characters, layout.fontSize, box.x, width);
            layout.clipped = true;
        }
        PlaceLine(layout, characters, {(box.x - width) * format.align.x, baseline});
    }
    return layout;
}

}  // namespace engine
