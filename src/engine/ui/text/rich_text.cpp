/*
 * Turns markup into a flat list of characters that each carry their own scale, colour, underline
 * and link, so that whoever lays them out need not know about tags. The parser eats the markup
 * from the front. At a `<` it tries to apply a tag, and if that fails it takes the bracket as an
 * ordinary character and goes on from the next one. Tags change the parser's current styles, and
 * each character takes a copy of them when it is appended.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "base/strings.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Gives a factor on the label's font size, held between 0.1 and 8. At a font size of 40, `+4`
// gives 44 / 40 = 1.1, `20` gives 0.5 and `80%` gives 0.8. A plus before a percentage changes
// nothing.
std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // `from_chars` reads a minus sign but refuses a plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [rest, error] = std::from_chars(value.begin(), value.end(), number, std::chars_format::fixed);
    const std::string_view unit(rest, value.end());
    if (error != std::errc{} || !std::isfinite(number) || (!unit.empty() && unit != "%")) return std::nullopt;
    const float scale = unit == "%" ? number / 100 : (relative ? fontSize + number : number) / fontSize;
    return std::clamp(scale, kSmallestScale, kLargestScale);
}

class Parser {
public:
    explicit Parser(float fontSize) : _fontSize(fontSize) {}

    RichText Read(std::string_view markup) {
        while (!markup.empty()) {
            // Stopping at either bracket keeps a stray `<` from swallowing a later tag: in `a <
            // b<u>` the first one meets another `<`, so it stays text.
            const size_t end = markup[0] == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && ApplyTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                size_t length = 0;
                Append(base::NextCodePoint(markup, length));
                markup.remove_prefix(length);
            }
        }
        return std::move(_text);
    }

private:
    void Append(char32_t code) {
        _text.characters.push_back({code, _scales.empty() ? 1 : _scales.back(),
                                    _colors.empty() ? std::nullopt : std::optional(_colors.back()), _underlines > 0,
                                    _link});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
            return Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
        }
        if (tag == "u") ++_underlines;
        if (tag == "br") Append(U'\n');
        return tag == "u" || tag == "br" || tag == "b";
    }

    bool Open(std::string_view name, std::string_view value) {
        // A value that can't be read pushes nothing and returns false, so the whole tag shows up
        // as text.
        if (name == "color") return Push(_colors, base::Color::Parse(value));
        if (name == "size") return Push(_scales, ParseScale(value, _fontSize));
        if (name != "link") return false;
        _link = static_cast<int>(_text.links.size());
        _text.links.emplace_back(value);
        return true;
    }

    // A closing tag with a known name is consumed even when nothing is open, so it never shows.
    bool Close(std::string_view name) {
        if (name == "color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (name == "size") {
            if (!_scales.empty()) _scales.pop_back();
        } else if (name == "u") {
            _underlines = std::max(0, _underlines - 1);
        } else if (name == "link") {
            _link = StyledCharacter::kNoLink;
        } else {
            return name == "b";
        }
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    float _fontSize;
    RichText _text;
    std::vector<base::Color> _colors;
    std::vector<float> _scales;
    int _underlines = 0;
    int _link = StyledCharacter::kNoLink;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float fontSize) {
    return Parser(fontSize).Read(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    for (const char32_t code : base::ToUtf32(text)) plain.characters.emplace_back().code = code;
    return plain;
}

}  // namespace engine
