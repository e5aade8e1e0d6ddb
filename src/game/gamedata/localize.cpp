/*
 * Looks up a key's text, turns its escapes into characters and fills in the arguments. The
 * overloads for dates and seconds reduce to the one for a span, which picks a format key by size
 * and goes through the same look-up.
 */
#include "game/gamedata/localize.h"

#include <algorithm>

#include "base/strings.h"
#include "framework/utils/kiv.h"
#include "game/helpers/facade.h"

namespace game {
inline namespace LocalizeExtension {
namespace {

constexpr std::string_view kEscapedLineBreak = "\\n";
constexpr std::string_view kCountdownFormat = "{0}{1} {2}{3} {4}{5}";

}  // namespace

std::string Unescape(std::string_view text) {
    // The sheet's line break is two characters, a backslash and an n, and becomes one. Doubled
    // braces become single.
    return base::Replace(base::Replace(base::Replace(text, kEscapedLineBreak, "\n"), "{{", "{"), "}}", "}");
}

std::string Localize(std::string_view key) {
    const std::string* text = Facade::Spec()->GetLocalizeText(key);
    // Only a key without a text is logged; an empty text also shows the key, but silently.
    if (!text) framework::kiv::Log(key);
    return text && !text->empty() ? Unescape(*text) : std::string(key);
}

std::string LocalizeWith(std::string_view key, std::span<const base::FormatArg> args) {
    std::string text = Localize(key);
    if (args.empty()) return text;
    // A translation with a wrong placeholder must not stop the caller, so the error ends here and
    // the unfilled text is shown.
    try {
        return base::FormatList(text, args);
    } catch (const base::FormatError& error) {
        base::LogError(base::Format("Localize: the text {0} does not fit its arguments: {1}", key, error.what()));
        return text;
    }
}

std::string LocalizeKr(std::string_view key) {
    // Missing and empty look alike here, and both give the key. Braces stay as written.
    const std::string text = Facade::Spec()->GetLocalizeKr(key);
    return text.empty() ? std::string(key) : base::Replace(text, kEscapedLineBreak, "\n");
}

std::string Localize(base::TimeSpan span) {
    span = std::max(span, base::TimeSpan::Zero());
    // 1 day, 5 hours and 20 minutes pass 1, 5 and 20, dropping the seconds; 90 seconds fall
    // through to the last line as 1 and 30.
    if (span.Days() >= 1) return Localize("UI_TIME_DHM", span.Days(), span.Hours(), span.Minutes());
    if (span.Hours() >= 1) return Localize("UI_TIME_HMS", span.Hours(), span.Minutes(), span.Seconds());
    return Localize("UI_TIME_MS", span.Minutes(), span.Seconds());
}

std::string Localize(std::int64_t timestamp) {
    return Localize(base::TimeSpan::FromSeconds(static_cast<double>(timestamp)));
}

std::string Localize(base::DateTime dateTime) {
    // A date already past gives a negative span, which the overload for spans raises to zero.
    return Localize(dateTime - base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()));
}

std::string LocalizeCountdown(base::TimeSpan span) {
    span = std::max(span, base::TimeSpan::Zero());
    const std::string hour = Localize("UI_HOUR");
    const std::string minute = Localize("UI_MINUTE");
    // The format takes number and unit in turn. From one day on the seconds give way to the days;
    // below that, 75 seconds show 0 hours, 1 minute and 15 seconds.
    if (span.Days() >= 1) {
        return base::Format(kCountdownFormat, span.Days(), Localize("UI_DATE"), span.Hours(), hour, span.Minutes(),
                            minute);
    }
    return base::Format(kCountdownFormat, span.Hours(), hour, span.Minutes(), minute, span.Seconds(),
                        Localize("UI_SECOND"));
}

}  // namespace LocalizeExtension
}  // namespace game
