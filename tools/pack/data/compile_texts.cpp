// A text file has the column "key" and one for each language that it holds, so translations can live in files of their
// own beside the English ones.
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/format.h"
#include "base/record.h"
#include "game/gamedata/localize.h"
#include "pack/data/game_data.h"

namespace pack {
namespace {

using game::eLanguage;
using Texts = std::map<std::string, CompiledText, std::less<>>;

// The largest number of arguments that CountArguments tries before it calls a text malformed.
constexpr int kMostArguments = 10;

/// What a translation has to keep of the English text: each placeholder as written, with its format, and the marks
/// that the caller colours. Line breaks are free, since a language may need more or fewer lines.
std::multiset<std::string> MarksOf(std::string_view text) {
    std::multiset<std::string> marks;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        // Doubled braces stand for a literal brace, so both characters are skipped: "{{0}}" holds
        // no mark, while "{0}" holds one.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (rest.starts_with('{')) {
            // The end is counted from the current brace, so adding it lands on the closing brace
            // and the loop steps past it. From "<<{0:00}>>" come the marks "<<", "{0:00}" and
            // ">>". An unclosed brace takes the rest of the text as its mark.
            const size_t end = rest.find('}');
            marks.emplace(rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1));
            if (end != std::string_view::npos) at += end;
        } else if (rest.starts_with("<<") || rest.starts_with(">>")) {
            marks.emplace(rest.substr(0, 2));
            ++at;
        }
    }
    return marks;
}

std::string Listed(const std::multiset<std::string>& marks) {
    return marks.empty() ? "none" : fmt::format("{}", fmt::join(marks, " "));
}

// Keeps the order of the enumeration, on which CompileTexts relies for having English first.
std::vector<eLanguage> Languages() {
    std::vector<eLanguage> languages = base::EnumValues<eLanguage>();
    std::erase(languages, eLanguage::none);
    return languages;
}

// Handles one cell: English creates an entry, and another language fills a place in an entry that
// exists. The checks throw before anything is stored, except that a duplicate English key is found
// by the failed insertion, which leaves the first text as it was.
void AddText(Texts& texts, const CsvFile& file, const CsvFile::Row& row, eLanguage language) {
    const Origin origin = file.OriginOf(row);
    const std::string column = base::EnumName(language);
    const std::string key(file.Cell(row, "key"));
    const std::string_view text = file.Cell(row, column);
    const bool isEnglish = language == eLanguage::en;

    if (key.empty()) throw origin.Fault("key", "a text needs a key");
    if (text.empty() && isEnglish) throw origin.Fault(column, "an empty text would show its key");
    // An empty translation is allowed and stays unset, so that LanguagePayload can put the English
    // text in its place.
    if (text.empty()) return;
    if (!CountArguments(text)) throw origin.Fault(column, "a placeholder is malformed; write {0}, {1} or {0:00}");

    if (isEnglish) {
        const auto [first, isNew] = texts.try_emplace(key, CompiledText{{.key = key, .en = std::string(text)}, origin});
        if (isNew) return;
        const Origin& other = first->second.origin;
        throw origin.Fault("key", fmt::format("{} is already the key of {}:{}", key, other.file.string(), other.line));
    }

    const auto found = texts.find(key);
    if (found == texts.end()) throw origin.Fault("key", key + " has no English text");
    game::SpecLocalize& entry = found->second.text;
    if (entry.In(language)) throw origin.Fault(column, key + " is translated twice");
    // Multisets ignore order but count repeats. "{1} of {0}" may translate "{0} of {1}", but "{0}
    // {0}" may not translate "{0}", and "{0:00}" differs from "{0}".
    if (const auto marks = MarksOf(text), english = MarksOf(*entry.en); marks != english) {
        throw origin.Fault(column,
                           fmt::format("the placeholders differ from those of the English text: {} where it has {}",
                                       Listed(marks), Listed(english)));
    }
    entry.In(language) = text;
}

void AddLanguage(Texts& texts, const CsvFile& file, eLanguage language, Context& context) {
    // A file need not hold each language, so one without this column is passed over.
    if (!file.HasColumn(base::EnumName(language))) return;
    for (const CsvFile::Row& row : file.rows) Reporting(context, [&] { AddText(texts, file, row, language); });
}

}  // namespace

// Finds the count by trial: it formats the text with no arguments, then one zero more each time,
// until formatting succeeds. "{0} of {2}" fails with none, one and two and succeeds with three, so
// the result is 3 although two values are shown. Nothing is returned if ten are still not enough
// or the placeholder can never be formatted.
std::optional<int> CountArguments(std::string_view text) {
    if (text.find_first_of("{}") == std::string_view::npos) return 0;
    const std::string format = game::Unescape(text);
    for (std::vector<base::FormatArg> args; std::ssize(args) <= kMostArguments; args.emplace_back(0)) {
        try {
            base::FormatList(format, args);
            return static_cast<int>(args.size());
        } catch (const base::FormatError&) {
            // Too few arguments, or no number of them will do.
        }
    }
    return std::nullopt;
}

Texts CompileTexts(const DataSources::Groups& groups, Context& context) {
    std::vector<std::string> columns = {"key"};
    for (const eLanguage language : Languages()) columns.push_back(base::EnumName(language));

    // Points into the groups, which outlive this function's work. A file is added after its header
    // has passed, so one with a wrong column is left out for all languages.
    std::vector<const CsvFile*> files;
    for (const auto& [name, group] : groups) {
        for (const CsvFile& file : group) {
            Reporting(context, [&] {
                file.RequireColumnsAmong(columns);
                files.push_back(&file);
            });
        }
    }

    // English is the first language, so every translation finds its original.
    Texts texts;
    // Languages form the outer loop so that the English of all files is in place before any
    // translation is looked up, even when the translation's file comes first.
    for (const eLanguage language : Languages()) {
        for (const CsvFile* file : files) AddLanguage(texts, *file, language, context);
    }
    return texts;
}

std::string GameData::LanguagePayload() const {
    const std::vector<eLanguage> languages = Languages();
    game::TempLocalize payload;
    for (const auto& [key, entry] : texts) {
        // Works on a copy, so the English fallback reaches the payload but not the compiled texts,
        // where a missing translation remains visible.
        game::SpecLocalize& text = payload.Stable.emplace_back(entry.text);
        for (const eLanguage language : languages) {
            if (!text.In(language)) text.In(language) = text.en;
        }
    }
    return base::ToJsonText(payload);
}

}  // namespace pack
