#pragma once

#include <limits>
#include <vector>

#include "base/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

/// How a text is to be set.
struct TextFormat {
    float fontSize = 36;
    float minFontSize = 36;        ///< How far it may shrink to fit its box.
    base::Vec2 align{0.5f, 0.5f};  ///< (0, 0) is bottom left, (1, 1) top right.
    float lineSpacing = 1;
    bool wrap = true;
};

/// A character in its place. `pen` is on the baseline, measured from the box's bottom left corner.
struct PlacedCharacter {
    StyledCharacter style;
    Glyph glyph;
    base::Vec2 pen{};
    float fontSize = 0;

    float Width() const { return glyph.advance * fontSize; }
    base::Rect Box() const;
    bool IsBlank() const;
};

/// A text set into a box: wrapped between words and between Chinese and Japanese characters, shrunk until it fits,
/// and cut short with an ellipsis if even the smallest size does not.
struct TextLayout {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    std::vector<PlacedCharacter> characters;
    float fontSize = 0;
    int lineCount = 0;
    bool clipped = false;

    static TextLayout Set(const RichText& text, const TextFormat& format, base::Vec2 box);
    /// The room that the text takes at its full size when no line may be longer than `width`.
    static base::Vec2 Measure(const RichText& text, const TextFormat& format, float width = kUnbounded);
};

}  // namespace engine
