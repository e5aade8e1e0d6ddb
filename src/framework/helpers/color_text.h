// Colours to and from text, and the <<highlight>> markers that translators put into descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/math.h"

namespace framework {

namespace Utils {

/// Takes the digits without a hash sign, as in "FF9300". Anything else gives transparent black.
base::Color GetColor(std::string_view hex);
/// "#RRGGBB".
std::string ToRGBHex(base::Color c);
uint8_t ToByte(float f);

}  // namespace Utils

namespace StringExtension {

/// Turns "<<" and ">>" into the opening and closing tag of the colour.
std::string InsertColor(std::string_view inputString, base::Color color);
std::string RemoveColorMarkers(std::string_view inputString);
/// Keeps the digits only.
std::string ExtractNumbers(std::string_view input);

}  // namespace StringExtension

}  // namespace framework
