/*
 * Finds out whether a text on screen stands for English words while the game runs in another
 * language. Both public functions try the English first, then the localization table: ShowsWords
 * turns fitting translations into patterns and searches the shown text with them, while ReadsAs
 * recovers the placeholder values from the English and fills them into the translation. Static
 * caches keep the table's texts and the result for each language and query until the process ends.
 */
#include "playtest/english_words.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/gamedata/language_manager.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"

namespace playtest {
namespace {

using game::eLanguage;

/// A placeholder such as {0} or {1:00}, or a mark that the caller turns into colour.
const std::regex kHole(R"(\{(\d+)(:[^}]*)?\}|<<|>>)");

struct Translation {
    std::string english;
    std::string text;
};

// Empty when there is no manager, the game runs in English or the table is not loaded. The callers
// then stop at the English comparison, so an unloaded table is not cached as an empty one.
std::optional<eLanguage> OtherLanguage() {
    const engine::Ref<game::LanguageManager> languages = game::LanguageManager::Inst();
    if (!languages || languages->language == eLanguage::en || !game::Facade::Spec()->IsInitLocalizeData()) return {};
    return languages->language;
}

std::vector<Translation> TranslationsIn(eLanguage language) {
    std::vector<Translation> translations;
    game::Facade::Spec()->ForEachLocalize([&](const game::SpecLocalize& text) {
        if (text.en && text.In(language))
            translations.push_back({game::Unescape(*text.en), game::Unescape(*text.In(language))});
    });
    return translations;
}

// The reference stays good when another language is added, because a std::map does not move its
// entries.
const std::vector<Translation>& Translations(eLanguage language) {
    static std::map<eLanguage, std::vector<Translation>> cache;
    auto [found, isNew] = cache.try_emplace(language);
    if (isNew) found->second = TranslationsIn(language);
    return found->second;
}

// Escapes what a regex would interpret: 5.0 becomes 5\.0 and matches only itself.
std::string Literal(std::string_view text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(std::string(text), special, R"(\$&)");
}

/// The text as a pattern in which every placeholder is a group that takes anything and a colour mark may be a tag.
std::regex PatternOf(const std::string& text) {
    std::string pattern;
    std::sregex_iterator hole(text.begin(), text.end(), kHole);
    size_t done = 0;
    for (; hole != std::sregex_iterator(); ++hole) {
        pattern += Literal(std::string_view(text).substr(done, hole->position() - done));
        // Only a numbered placeholder captures, so Lv.{0} becomes Lv\.([\s\S]*?). The mark's group
        // does not, which keeps the captures in step with the placeholders for ValuesOf. Unlike a
        // dot, [\s\S] also takes line breaks.
        pattern += (*hole)[1].matched ? R"(([\s\S]*?))" : "(?:<[^>]*>)?";
        done = hole->position() + hole->length();
    }
    return std::regex(pattern + Literal(std::string_view(text).substr(done)));
}

/// The translation with the values that the English one was filled with.
std::string Filled(const std::string& text, const std::vector<std::string>& values) {
    std::string result;
    std::sregex_iterator hole(text.begin(), text.end(), kHole);
    size_t done = 0;
    for (; hole != std::sregex_iterator(); ++hole) {
        result += text.substr(done, hole->position() - done);
        // A mark adds nothing to the result, and neither does a placeholder whose number has no
        // value.
        if ((*hole)[1].matched) {
            const size_t index = std::stoul((*hole)[1].str());
            if (index < values.size()) result += values[index];
        }
        done = hole->position() + hole->length();
    }
    return result + text.substr(done);
}

/// The values of the placeholders, by their number, when the English text filled in reads exactly so.
std::optional<std::vector<std::string>> ValuesOf(const std::string& english, std::string_view shown) {
    if (english.find('{') == std::string::npos && english.find("<<") == std::string::npos) {
        return english == shown ? std::optional(std::vector<std::string>()) : std::nullopt;
    }
    std::smatch match;
    // The match holds iterators into this copy, so the copy must outlive it.
    const std::string target(shown);
    if (!std::regex_match(target, match, PatternOf(english))) return std::nullopt;
    std::vector<std::string> values;
    std::sregex_iterator hole(english.begin(), english.end(), kHole);
    for (size_t group = 1; hole != std::sregex_iterator(); ++hole) {
        if (!(*hole)[1].matched) continue;
        // Values go by the placeholder's number, not its position: "{1} of {0}" against "3 of 5"
        // gives values[0] = 5 and values[1] = 3, so a translation may order them differently.
        const size_t index = std::stoul((*hole)[1].str());
        if (values.size() <= index) values.resize(index + 1);
        values[index] = match[group++].str();
    }
    return values;
}

}  // namespace

bool ShowsWords(std::string_view shown, std::string_view englishWords) {
    if (shown.find(englishWords) != std::string_view::npos) return true;
    const std::optional<eLanguage> language = OtherLanguage();
    if (!language) return false;

    static std::map<std::pair<eLanguage, std::string>, std::vector<std::regex>> cache;
    // Words that fit no translation leave an empty list, which is remembered too.
    auto [found, isNew] = cache.try_emplace({*language, std::string(englishWords)});
    if (isNew) {
        for (const Translation& translation : Translations(*language)) {
            if (translation.english.find(englishWords) != std::string::npos) {
                found->second.push_back(PatternOf(translation.text));
            }
        }
    }
    const std::string text(shown);
    // A search, not a full match: the translation may be part of a longer shown text.
    for (const std::regex& pattern : found->second) {
        if (std::regex_search(text, pattern)) return true;
    }
    return false;
}

bool ReadsAs(std::string_view shown, std::string_view english) {
    if (shown == english) return true;
    const std::optional<eLanguage> language = OtherLanguage();
    if (!language) return false;

    static std::map<std::pair<eLanguage, std::string>, std::vector<std::string>> cache;
    auto [found, isNew] = cache.try_emplace({*language, std::string(english)});
    if (isNew) {
        for (const Translation& translation : Translations(*language)) {
            // Several rows may fit, and each adds a candidate: "Level 5" fits "Level {0}", and the
            // 5 goes into that row's translation.
            if (const auto values = ValuesOf(translation.english, english)) {
                found->second.push_back(Filled(translation.text, *values));
            }
        }
    }
    return std::find(found->second.begin(), found->second.end(), shown) != found->second.end();
}

}  // namespace playtest
