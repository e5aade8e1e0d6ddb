// Scripts are written in English. When the game runs in another language, the words of a script stand for the texts
// whose English holds them, so that the gallery can take its pictures in every language.
#pragma once

#include <string_view>

namespace playtest {

/// Whether a shown text holds the English words, or the translation of a text whose English holds them.
bool ShowsWords(std::string_view shown, std::string_view englishWords);

/// Whether a shown text reads exactly as the English one, or as the translation of a text that, filled in, reads so.
bool ReadsAs(std::string_view shown, std::string_view english);

}  // namespace playtest
