#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {

/// A character with what the tags around it say.
struct StyledCharacter {
    static constexpr int kNoLink = -1;

    char32_t code = 0;
    float scale = 1;  ///< Relative to the label's font size.
    std::optional<base::Color> color;
    bool underlined = false;
    int link = kNoLink;
};

/// A text taken apart into characters. The tags are `<color=#RRGGBB>` or `<color=red>`, `<size=40>`, `<size=80%>` or
/// `<size=+4>`, `<u>`, `<link="id">`, `<br>` and `<b>` (the typeface is bold already). They nest; anything else between
/// angle brackets is ordinary text.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static RichText Parse(std::string_view markup, float fontSize);
    /// Reads no tags: for names, mail and whatever else came from outside.
    static RichText Plain(std::string_view text);
};

}  // namespace engine
