/*
 * Gathers the verbs and turns the text of their arguments into values. Each Verb, when
 * constructed, adds the common options to its parameters and puts its own address in one list,
 * which Verb::All hands out. The accessors of Arguments look a value up by name and pass it to a
 * parser. Malformed text makes the number, language and size parsers throw std::invalid_argument.
 */
#include "playtest/verb.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace playtest {
namespace {

std::vector<const Verb*>& Verbs() {
    // Built on first use, since verbs register from constants in other files, whose order of
    // construction is not fixed.
    static std::vector<const Verb*> verbs;
    return verbs;
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test rejects a number with something after it, such as '5x'.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("'{}' is not a valid number", text));
    }
    return value;
}

}  // namespace

int Arguments::Int(const std::string& name) const {
    return Parse<int>(Text(name));
}

double Arguments::Number(const std::string& name) const {
    return ParseNumber(Text(name));
}

uint64_t Arguments::Seed() const {
    return Parse<uint64_t>(Text("--seed"));
}

app::AppOptions Arguments::Options() const {
    return {.size = ParseScreenSize(Text("--size")), .seed = Seed(), .language = ParseLanguage(Text("--language"))};
}

Verb::Verb(std::string name, std::string summary, std::vector<Parameter> parameters, Run run)
    : name(std::move(name)), summary(std::move(summary)), parameters(std::move(parameters)), run(run) {
    this->parameters.insert(this->parameters.end(), {{"--seed", "Decides the whole run", "1"},
                                                     {"--language", "The device's language", "en"},
                                                     {"--size", "The screen, as WxH", "540x960"}});
    // Only the address is stored, so a Verb has to stay where it was constructed for as long as
    // the list is used.
    Verbs().push_back(this);
}

std::span<const Verb* const> Verb::All() {
    return Verbs();
}

double ParseNumber(std::string_view text) {
    // from_chars takes no leading plus, so one is cut off: '+2.5' is read as 2.5.
    return Parse<double>(text.substr(text.starts_with('+') ? 1 : 0));
}

platform::SystemLanguage ParseLanguage(std::string_view code) {
    using platform::SystemLanguage;
    // The game's own codes of the languages that are no locale's.
    constexpr std::pair<std::string_view, SystemLanguage> kGameCodes[] = {
        {"kr", SystemLanguage::Korean}, {"jp", SystemLanguage::Japanese}, {"cn_t", SystemLanguage::ChineseTraditional}};
    for (const auto& [game, language] : kGameCodes) {
        if (code == game) return language;
    }
    std::string locale(code);
    std::replace(locale.begin(), locale.end(), '-', '_');
    // A name of the enum wins; otherwise the code counts as a locale, with 'zh-TW' already turned
    // into 'zh_TW'.
    const SystemLanguage language =
        base::ParseEnum<SystemLanguage>(code, base::EnumCase::Ignore).value_or(platform::LanguageOfLocale(locale));
    if (language == SystemLanguage::Unknown) throw std::invalid_argument(fmt::format("'{}' is no language", code));
    return language;
}

engine::PixelSize ParseScreenSize(std::string_view text) {
    const std::optional<engine::PixelSize> size = app::ParseSize(text);
    if (!size) throw std::invalid_argument(fmt::format("'{}' is no screen size such as 540x960", text));
    return *size;
}

}  // namespace playtest
