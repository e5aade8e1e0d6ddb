/*
 * Turns a POSIX locale name into a language by a table lookup, and picks that name from the
 * environment.
 */
#include "platform/system_language.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

using enum SystemLanguage;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"zh_CN", ChineseSimplified}, {"zh_SG", ChineseSimplified}, {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional}, {"zh_MO", ChineseTraditional}, {"zh", Chinese}, {"C", English}, {"POSIX", English},
    {"af", Afrikaans}, {"ar", Arabic}, {"be", Belarusian}, {"bg", Bulgarian}, {"bs", SerboCroatian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English}, {"es", Spanish}, {"et", Estonian},
    {"eu", Basque}, {"fi", Finnish}, {"fo", Faroese}, {"fr", French}, {"he", Hebrew}, {"hi", Hindi},
    {"hr", SerboCroatian}, {"hu", Hungarian}, {"id", Indonesian}, {"is", Icelandic}, {"it", Italian}, {"ja", Japanese},
    {"ko", Korean}, {"lt", Lithuanian}, {"lv", Latvian}, {"nb", Norwegian}, {"nl", Dutch}, {"nn", Norwegian},
    {"no", Norwegian}, {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sk", Slovak},
    {"sl", Slovenian}, {"sr", SerboCroatian}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian},
    {"vi", Vietnamese},
};
// clang-format on

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drops the encoding and modifier, then the region: "pt_BR.UTF-8" becomes "pt_BR" and then
    // "pt", which gives Portuguese.
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view withoutRegion = withRegion.substr(0, withRegion.find('_'));
    // The first match in table order wins, so the regional zh entries must stand before plain zh:
    // "zh_TW" would otherwise end as Chinese instead of ChineseTraditional.
    for (const auto& [name, language] : kLocales) {
        if (name == withRegion || name == withoutRegion) return language;
    }
    return Unknown;
}

SystemLanguage DetectSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. The first one with text decides alone, even if its
        // language is Unknown: LC_ALL=C gives English whatever LANG says.
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return English;
}

}  // namespace platform
