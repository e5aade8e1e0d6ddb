/*
 * Finds the texts that each language lacks and turns the gaps into a printed report and a list of
 * errors. The sources are compiled first, and any fault there ends the run before something is
 * counted. Otherwise each language gets a line with its count, and only those said to be complete
 * turn a gap into an error.
 */
#include "pack/data/translations.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/enum.h"
#include "pack/data/data_sources.h"

namespace pack {

using game::eLanguage;

// The result points into `texts`, which must outlive it and stay unchanged.
Translations Translations::Of(const std::map<std::string, CompiledText, std::less<>>& texts) {
    Translations result{.textCount = static_cast<int>(texts.size())};
    for (const eLanguage language : base::EnumValues<eLanguage>()) {
        if (language == eLanguage::none || language == eLanguage::en) continue;
        // Creates the entry even if nothing is missing, so a finished language is still reported,
        // with 0.
        std::vector<const CompiledText*>& missing = result.missing[language];
        for (const auto& [key, text] : texts) {
            if (!text.text.In(language)) missing.push_back(&text);
        }
    }
    return result;
}

std::vector<std::string> ReportTranslations(const fs::path& content, const std::vector<eLanguage>& complete,
                                            const std::vector<eLanguage>& listed) {
    Context context(content, {});
    const auto texts = CompileTexts(DataSources::ReadTexts(context), context);
    std::vector<std::string> errors = context.Errors();
    if (!errors.empty()) return errors;

    const Translations translations = Translations::Of(texts);
    for (const auto& [language, missing] : translations.missing) {
        const std::string name = base::EnumName(language);
        fmt::print("{:>5}: {} of {} texts missing\n", name, missing.size(), translations.textCount);
        if (std::ranges::find(listed, language) != listed.end()) {
            for (const CompiledText* text : missing) {
                const Origin& origin = text->origin;
                fmt::print("       {}:{} {}\n", origin.file.lexically_relative(content).string(), origin.line,
                           text->text.key);
            }
        }
        // One error for each language, placed at its first gap, however many there are.
        if (!missing.empty() && std::ranges::find(complete, language) != complete.end()) {
            const Origin& first = missing.front()->origin;
            errors.push_back(fmt::format("{}:{}: {} is complete, yet lacks {} texts, the first {}", first.file.string(),
                                         first.line, name, missing.size(), missing.front()->text.key));
        }
    }
    return errors;
}

}  // namespace pack
