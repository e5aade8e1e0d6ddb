/*
 * Converts colours to and from hexadecimal text and rewrites highlight markers as rich-text tags.
 * InsertColor and RemoveColorMarkers share one replacement helper and differ only in what they put
 * in place of the markers.
 */
#include "framework/helpers/color_text.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace framework {
namespace {

std::string ReplaceMarkers(std::string_view text, std::string_view opening, std::string_view closing) {
    return base::Replace(base::Replace(text, "<<", opening), ">>", closing);
}

}  // namespace

base::Color Utils::GetColor(std::string_view hex) {
    return base::Color::Parse(fmt::format("#{}", hex)).value_or(base::Color::Clear());
}

std::string Utils::ToRGBHex(base::Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

uint8_t Utils::ToByte(float f) {
    // Clamping keeps the cast within a byte. The fraction is cut, not rounded: 0.5 gives 127.
    return static_cast<uint8_t>(base::Clamp01(f) * 255.f);
}

std::string StringExtension::InsertColor(std::string_view inputString, base::Color color) {
    return ReplaceMarkers(inputString, fmt::format("<color={}>", Utils::ToRGBHex(color)), "</color>");
}

std::string StringExtension::RemoveColorMarkers(std::string_view inputString) {
    return ReplaceMarkers(inputString, "", "");
}

std::string StringExtension::ExtractNumbers(std::string_view input) {
    std::string digits(input);
    // Signs and points go too, so "-1.5" becomes "15".
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

}  // namespace framework
