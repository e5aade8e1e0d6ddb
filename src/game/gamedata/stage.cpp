/*
 * Builds a stage with its waves from one JSON record. FromServerJson guards the entry, ParseStage
 * reads the outer record and then parses the wave list, which is a second JSON document held in a
 * text field, and TWave::FromServerDto converts each wave. A JSON error at either level drops the
 * whole stage, while an unknown enum name merely falls back to a default.
 */
#include "game/gamedata/stage.h"

#include "base/format.h"
#include "base/log.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/stage_record.h"

namespace game {
namespace {

// Takes a member name in any letter case, or a number.
template <class E>
E ParseOr(std::string_view name, E fallback) {
    return base::ParseEnumOrNumber<E>(name, base::EnumCase::Ignore).value_or(fallback);
}

std::shared_ptr<TStage> ParseStage(std::string_view json) {
    // The optional lets a JSON null pass as no stage, without the warning that a broken record
    // causes.
    const auto dto = base::FromJsonText<std::optional<TStage::ServerDto>>(json);
    if (!dto) return nullptr;

    auto stage = std::make_shared<TStage>(TStage{.level = dto->level,
                                                 .id = dto->id,
                                                 .type = ParseOr(dto->type, eStageType::NORMAL),
                                                 .wave_group_id = dto->wave_group_id,
                                                 .attack_up = dto->attack_up,
                                                 .hp_up = dto->hp_up});
    // A record without wave_json is read as "[]" and gives a stage with no waves.
    for (const auto& wave : base::FromJsonText<std::vector<TWave::ServerDto>>(dto->wave_json.value_or("[]"))) {
        stage->waves.push_back(TWave::FromServerDto(wave));
    }
    return stage;
}

}  // namespace

// Writes a list even for a single value, so 7 that was read as a bare number goes back as [7].
base::Json IntOrIntArrayConverter::Write(const std::vector<int>& values, base::WriteFor) {
    return base::ToJson(values);
}

void IntOrIntArrayConverter::Read(const base::Json& json, std::vector<int>& values) {
    // Cleared first so that old values do not survive when neither test below applies. Then 7
    // gives {7}, [3, 5] gives {3, 5}, and null gives an empty list.
    values.clear();
    if (json.IsArray()) base::ReadJson(json, values);
    if (json.IsInteger()) values.push_back(base::FromJson<int>(json));
}

void TWave::ServerDto::Fields(base::FieldList& fields) {
    QS_ADD_FIELDS(fields, id, gid, w);
    // Added apart from the macro because this field needs its own converter; in the data it may be
    // a number or a list.
    fields.AddWith<IntOrIntArrayConverter>("bg", bg);
    QS_ADD_FIELDS(fields, bst, au, gu, eg, ew, ec, sb, st, spg, wi, wd, wrt, wrv, tt);
}

void TStage::ServerDto::Fields(base::FieldList& fields) {
    QS_ADD_FIELDS(fields, level, id, type, wave_group_id, attack_up, hp_up, wave_json);
}

TWave TWave::FromServerDto(const ServerDto& dto) {
    return {.id = dto.id,
            .group_id = dto.gid,
            .wave = dto.w,
            .boss_group = dto.bg,
            .boss_spawn_type = ParseOr(dto.bst, eSpawnType{}),
            .attack_up = dto.au,
            .grow_up = dto.gu,
            .enemy_group = dto.eg,
            .enemy_weight = dto.ew,
            .enemy_count = dto.ec,
            .spawn_batch = dto.sb,
            .spawn_type = ParseOr(dto.st, eSpawnType{}),
            .spawn_pattern_type = dto.spg,
            .wave_interval = dto.wi,
            .wave_duration = dto.wd,
            .wave_reward_type = ParseRewardType(dto.wrt),
            .wave_reward_value = dto.wrv,
            .tt = dto.tt};
}

// The record names one item while TWave keeps a list, so the result has one element or none.
std::vector<eItem> TWave::ParseRewardType(std::string_view type) {
    const auto item = base::ParseEnumOrNumber<eItem>(type, base::EnumCase::Ignore);
    return item ? std::vector{*item} : std::vector<eItem>{};
}

std::shared_ptr<TStage> TStage::FromServerJson(std::string_view json) {
    // Tested before parsing, so that an absent record is not logged as a broken one.
    if (json.empty()) return nullptr;
    try {
        return ParseStage(json);
    } catch (const base::JsonError& error) {
        base::LogWarning(base::Format("[TStage] FromServerJson 파싱 실패: {0}\njson: {1}", error.what(), json));
        return nullptr;
    }
}

}  // namespace game
