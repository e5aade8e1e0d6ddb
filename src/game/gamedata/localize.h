// The way from a text key to what the player reads. A key without a text in the current language shows as itself; there
// is no fallback to another language, so the packer fills untranslated cells with English.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {
inline namespace LocalizeExtension {

std::string Localize(std::string_view key);
/// Fills {0}, {1} and so on. A text whose placeholders do not fit is logged and shown as it is.
std::string LocalizeWith(std::string_view key, std::span<const base::FormatArg> args);

template <class First, class... Rest>
std::string Localize(std::string_view key, const First& first, const Rest&... rest) {
    const base::FormatArg args[] = {first, rest...};
    return LocalizeWith(key, args);
}

std::string LocalizeKr(std::string_view key);
/// Turns the written forms of a line break and of braces into the characters.
std::string Unescape(std::string_view text);

/// The three largest units of a duration, or minutes and seconds. A negative one counts as zero.
std::string Localize(base::TimeSpan span);
/// The same for a duration in seconds.
std::string Localize(std::int64_t timestamp);
/// The same for the time from now, by the device's clock, to a UTC date.
std::string Localize(base::DateTime dateTime);
/// Always three units: "5h 0m 12s" or "1d 5h 0m".
std::string LocalizeCountdown(base::TimeSpan span);

/// Shows the text in the element, and again after a change of language for as long as the element stays enabled. An
/// empty key empties the element.
void TextLocalize(Ref<engine::Text> txt, std::string_view key, bool isUseCustomColor, Color customColor,
                  std::vector<base::FormatArg> args);

template <class... Args>
void TextLocalize(Ref<engine::Text> txt, std::string_view key, const Args&... args) {
    TextLocalize(txt, key, false, Color{}, std::vector<base::FormatArg>{base::FormatArg(args)...});
}

/// The parts between << and >> take the colour.
template <class... Args>
void TextLocalizeColor(Ref<engine::Text> txt, std::string_view key, Color customColor, const Args&... args) {
    TextLocalize(txt, key, true, customColor, std::vector<base::FormatArg>{base::FormatArg(args)...});
}

}  // namespace LocalizeExtension
}  // namespace game
