/*
 * Turns attribute texts into values and finds the attributes of an element. Element::Read ties the
 * two together: Find gives the text, a ParseAttribute overload converts it, and a false result
 * becomes a TemplateError through FailToParse.
 */
#include "engine/scene/element.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    // The number must fill the whole text: "12px" stops after 12 and fails, though `value` is
    // already 12. Leading spaces and a plus sign fail too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // For the last word `end` is npos; substr cuts the length to what is left, and the next
        // search from npos ends the loop. The words are views into `text`, which must outlive
        // them.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

bool ParseAttribute(std::string_view text, bool& value) {
    // Case counts, and a text that fails still leaves `value` false.
    value = text == "true";
    return value || text == "false";
}

bool ParseAttribute(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool ParseAttribute(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseAttribute(std::string_view text, base::Vec2& value) {
    const std::vector<std::string_view> words = SplitWords(text);
    // With one word front and back are the same, so "2" gives (2, 2). The size check comes first
    // because an empty text has no front.
    return (words.size() == 1 || words.size() == 2) && ParseNumber(words.front(), value.x) &&
           ParseNumber(words.back(), value.y);
}

bool ParseAttribute(std::string_view text, base::Color& value) {
    const std::optional<base::Color> parsed = base::Color::Parse(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name != name) continue;
        // Marked as soon as it is found, whether or not its text then parses. Of two attributes
        // with the same name the first wins.
        attribute.isRead = true;
        return &attribute.value;
    }
    return nullptr;
}

std::string Element::Place() const {
    return fmt::format("{}:{}", file, line);
}

void Element::Fail(std::string_view reason) const {
    throw TemplateError(fmt::format("{}: <{}>: {}", Place(), tag, reason));
}

void Element::FailToParse(std::string_view name, std::string_view typeName) const {
    const std::string* value = Find(name);
    Fail(fmt::format("{}=\"{}\" is not a valid {}", name, value ? *value : "", typeName));
}

void Element::FailAsMissing(std::string_view name) const {
    Fail(fmt::format("the attribute '{}' is missing", name));
}

}  // namespace engine
