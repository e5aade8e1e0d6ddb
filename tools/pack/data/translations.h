// How far each translation has come, for `pack texts`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/gamedata/language.h"
#include "pack/data/game_data.h"

namespace pack {

struct Translations {
    /// For each language but English, the texts that it lacks, in the order of their keys.
    std::map<game::eLanguage, std::vector<const CompiledText*>> missing;
    int textCount = 0;

    static Translations Of(const std::map<std::string, CompiledText, std::less<>>& texts);
};

/// Checks the texts under `content` as the packer does, and prints what each language lacks: the counts, and for the
/// languages in `listed` every key with the place of its English text. A fault in a text, or a text that one of the
/// `complete` languages lacks, is an error; the result is the errors.
std::vector<std::string> ReportTranslations(const fs::path& content, const std::vector<game::eLanguage>& complete,
                                            const std::vector<game::eLanguage>& listed);

}  // namespace pack
