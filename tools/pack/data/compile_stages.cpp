// A stage is written as its waves, one to a row, in the order they are played.
#include <fmt/format.h>

#include "game/gamedata/stage_record.h"
#include "pack/data/cells.h"
#include "pack/data/game_data.h"

namespace pack {
namespace {

using Kind = game::SpecColumn::Kind;

const std::vector<std::string> kColumns = {
    "stage",   "stage_attack_up", "stage_hp_up", "attack_up",  "hp_up",        "enemies",  "weights",  "count",
    "batches", "order",           "bosses",      "boss_order", "spawn_points", "interval", "duration", "toast"};

// Holds references into the parsed file, so it must not outlive the file or its rows.
struct WaveRow {
    const CsvFile& file;
    const CsvFile::Row& row;

    // Describes the column on the spot in place of a sheet's own description. Any T that is not
    // arithmetic counts as a list: int reads one number, std::vector<int> reads a list. A
    // std::string would be taken for a list too, so plain text is fetched with Cell.
    template <class T>
    T Read(std::string name, Kind kind) const {
        const bool isList = !std::is_arithmetic_v<T>;
        return base::FromJson<T>(ParseCell({.name = std::move(name), .kind = kind, .isList = isList}, file, row));
    }

    bool Has(std::string_view column) const { return !file.Cell(row, column).empty(); }

    // ParseCell is called for its check alone, and throws for a cell it cannot accept. The result
    // is dropped because the wave stores the name as written, not the parsed value; an empty cell
    // stays an empty string.
    std::string SpawnType(const std::string& column) const {
        ParseCell({.name = column, .kind = Kind::Enum, .enumeration = &EnumTableOf(game::eSpawnType{})}, file, row);
        return std::string(file.Cell(row, column));
    }
};

// The waves and origins run in parallel: the origin at an index tells where the wave at that index
// was written.
struct StageDraft {
    game::TStage::ServerDto record;
    std::vector<game::TWave::ServerDto> waves;
    std::vector<Origin> origins;
};

// The wave number comes from the caller's count and serves as both id and w. An empty toast cell
// is tested for first, because ParseCell would turn it into 0 instead of kNoToast.
game::TWave::ServerDto ReadWave(const WaveRow& cells, int stage, int number) {
    return {.id = number,
            .gid = stage,
            .w = number,
            .bg = cells.Read<std::vector<int>>("bosses", Kind::Int),
            .bst = cells.SpawnType("boss_order"),
            .au = cells.Read<float>("attack_up", Kind::Float),
            .gu = cells.Read<float>("hp_up", Kind::Float),
            .eg = cells.Read<std::vector<int>>("enemies", Kind::Int),
            .ew = cells.Read<std::vector<float>>("weights", Kind::Float),
            .ec = cells.Read<int>("count", Kind::Int),
            .sb = cells.Read<int>("batches", Kind::Int),
            .st = cells.SpawnType("order"),
            .spg = std::string(cells.file.Cell(cells.row, "spawn_points")),
            .wi = cells.Read<float>("interval", Kind::Float),
            .wd = cells.Read<float>("duration", Kind::Float),
            .tt = cells.Has("toast") ? cells.Read<int>("toast", Kind::Int) : game::TWave::kNoToast};
}

void AddWave(const WaveRow& cells, game::eStageType type, std::vector<StageDraft>& stages) {
    const Origin origin = cells.file.OriginOf(cells.row);
    const int stage = cells.Read<int>("stage", Kind::Int);
    const int attackUp = cells.Read<int>("stage_attack_up", Kind::Int);
    const int hpUp = cells.Read<int>("stage_hp_up", Kind::Int);

    // Stages run from 1 without gaps, so the number of drafts is also the number of the latest
    // stage. With two drafts, 3 opens a stage, 2 adds a wave to the latest one, and 1 or 4 is a
    // fault. An empty stage cell reads as 0, which equals the count before the first stage; the
    // test for no drafts catches that and keeps back() valid.
    const int last = static_cast<int>(stages.size());
    if (stage == last + 1) {
        stages.push_back({.record = {.level = stage,
                                     .id = stage,
                                     .type = base::EnumName(type),
                                     .wave_group_id = stage,
                                     .attack_up = attackUp,
                                     .hp_up = hpUp}});
    } else if (stage != last || stages.empty()) {
        throw origin.Fault("stage",
                           fmt::format("stage {} follows stage {}; they run from 1 without gaps", stage, last));
    }

    StageDraft& draft = stages.back();
    // An empty cell also reads as 0, so Has tells "left out" from a written 0. Later waves may
    // leave both cells empty or repeat the first wave's values. The first wave passes because its
    // draft was just made from the same numbers.
    if ((cells.Has("stage_attack_up") && attackUp != draft.record.attack_up) ||
        (cells.Has("stage_hp_up") && hpUp != draft.record.hp_up)) {
        throw origin.Fault("stage_attack_up and stage_hp_up are set by the stage's first wave");
    }
    draft.waves.push_back(ReadWave(cells, stage, static_cast<int>(draft.waves.size()) + 1));
    draft.origins.push_back(origin);
}

}  // namespace

std::vector<CompiledStage> CompileStages(const DataSources::Groups& groups, Context& context) {
    std::vector<CompiledStage> stages;
    for (const auto& [name, files] : groups) {
        // One call covers all files of a stage type, and stages are added after the last row is
        // read. A throw from any row thus leaves out the whole type instead of keeping a part of
        // it.
        Reporting(context, [&] {
            const auto type = base::ParseEnum<game::eStageType>(name);
            if (!type) throw ContentError(files.front().path, 0, "there is no stage type named " + name);

            // The drafts are shared by the files of the group, so numbering continues from one
            // file to the next and the order of the files matters.
            std::vector<StageDraft> drafts;
            for (const CsvFile& file : files) {
                file.RequireColumnsAmong(kColumns);
                for (const CsvFile::Row& row : file.rows) AddWave({file, row}, *type, drafts);
            }
            for (StageDraft& draft : drafts) {
                // The waves are stored as JSON text inside the record, so they must be set before
                // the record itself is turned into text.
                draft.record.wave_json = base::ToJsonText(draft.waves);
                stages.push_back({*type, draft.record.level, base::ToJsonText(draft.record), draft.origins});
            }
        });
    }
    return stages;
}

}  // namespace pack
