// The sources, compiled: typed cells, stage records and texts, each with the place where it was written.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/language.h"
#include "game/gamedata/spec_column_snapshot.h"
#include "pack/data/data_sources.h"

namespace pack {

struct CompiledTable {
    const game::SpecSheet* sheet = nullptr;
    /// One cell for each of the sheet's columns.
    std::vector<base::Json::Array> rows;
    std::vector<Origin> origins;
};

struct CompiledStage {
    game::eStageType type{};
    int number = 0;
    /// The record that the level data stores.
    std::string json;
    std::vector<Origin> waveOrigins;
};

struct CompiledText {
    game::SpecLocalize text;
    /// Of the English text.
    Origin origin;
};

struct GameData {
    std::map<std::string, CompiledTable, std::less<>> tables;
    std::vector<CompiledStage> stages;
    std::map<std::string, CompiledText, std::less<>> texts;

    /// Reports what cannot be read, row by row. Whether it makes sense is for the rules to say.
    static GameData Compile(const DataSources& sources, Context& context);

    /// All sheets, as SpecDataManager::Load takes them.
    base::Bytes TablePayload() const;
    /// The JSON of all texts, with English wherever a translation is missing.
    std::string LanguagePayload() const;
};

std::map<std::string, CompiledTable, std::less<>> CompileTables(const DataSources::Groups& groups, Context& context);
std::vector<CompiledStage> CompileStages(const DataSources::Groups& groups, Context& context);
std::map<std::string, CompiledText, std::less<>> CompileTexts(const DataSources::Groups& groups, Context& context);

/// How many arguments a text needs: one more than its highest placeholder. None when it is malformed.
std::optional<int> CountArguments(std::string_view text);

/// Runs the action, and reports a fault in the content instead of stopping at it.
template <class Action>
void Reporting(Context& context, Action action) {
    try {
        action();
    } catch (const ContentError& error) {
        context.Report(error);
    }
}

}  // namespace pack
