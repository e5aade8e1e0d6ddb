// The language that the player's desktop is set to.
#pragma once

#include <string_view>

#include "base/enum.h"

namespace platform {

QS_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
        Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
        Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional,
        Hindi, Unknown);

/// The language of a POSIX locale name such as "pt_BR.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
/// From LC_ALL, LC_MESSAGES or LANG; English when none is set.
SystemLanguage DetectSystemLanguage();

}  // namespace platform
