/*
 * Gives the four skin categories one interface over tables whose row types differ. Each query
 * passes a generic lambda to WithTables, which picks the skin table and the level table by
 * category; the rows found are then turned into SkinSpec or SkinLevelSpec by ToSkin and ToLevel. A
 * value that is no category gives an empty result and not an error.
 */
#include "game/save/skin_tables.h"

#include "game/gamedata/rows/skin_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"

namespace game {

namespace SkinTables {
namespace {

/// Calls `read` with the category's skin table and level table.
template <class Result>
Result WithTables(eSkinCategory category, auto read) {
    // The cases pass `read` different table types, so it has to be a generic lambda, and the
    // caller names Result because it can't be deduced.
    const auto spec = Facade::Spec();
    switch (category) {
        case eSkinCategory::CHARACTER: return read(spec->TCharacterSkin(), spec->TCharacterSkinLevel());
        case eSkinCategory::CORE: return read(spec->TCoreSkin(), spec->TCoreSkinLevel());
        case eSkinCategory::WEAPON: return read(spec->TWeaponSkin(), spec->TWeaponSkinLevel());
        case eSkinCategory::DOME: return read(spec->TDomeSkin(), spec->TDomeSkinLevel());
    }
    // Reached only by a value outside the enum: an empty list, nullopt, or 0 for the maximum
    // level.
    return {};
}

template <class Number>
std::vector<SkinStat> Pair(const std::vector<eStat>& stats, const std::vector<Number>& values) {
    std::vector<SkinStat> pairs;
    // The shorter list decides: three stats with two values give two pairs, and the third stat is
    // dropped.
    for (size_t i = 0; i < std::min(stats.size(), values.size()); ++i) {
        pairs.push_back({stats[i], static_cast<float>(values[i])});
    }
    return pairs;
}

std::vector<SkinStat> Pair(eStat stat, int value) {
    return {{stat, static_cast<float>(value)}};
}

SkinSpec ToSkin(const auto& row) {
    SkinSpec skin{row.id, row.name};
    // Rows without a `tower` field leave the value-initialised tower in place.
    if constexpr (requires { row.tower; }) skin.tower = row.tower;
    return skin;
}

SkinLevelSpec ToLevel(const auto& row) {
    SkinLevelSpec level{
        .stats = Pair(row.stats, row.values), .upgradeItem = row.upgradeItem, .upgradePrice = row.upgradePrice};
    // Overloading picks the right Pair, whether the row stores a list of ability stats or a single
    // one. Rows without the field leave `abilities` empty.
    if constexpr (requires { row.abilityStatId; }) level.abilities = Pair(row.abilityStatId, row.abilityStatValue);
    return level;
}

}  // namespace

std::vector<SkinSpec> All(eSkinCategory category) {
    return WithTables<std::vector<SkinSpec>>(category, [](const auto& skins, const auto&) {
        std::vector<SkinSpec> all;
        for (const auto& row : skins.All()) all.push_back(ToSkin(row));
        return all;
    });
}

std::optional<SkinSpec> Get(eSkinCategory category, int skinId) {
    return WithTables<std::optional<SkinSpec>>(category, [&](const auto& skins, const auto&) {
        const auto* row = skins.Get(skinId);
        return row ? std::optional(ToSkin(*row)) : std::nullopt;
    });
}

std::optional<SkinLevelSpec> GetLevel(eSkinCategory category, int skinId, int level) {
    return WithTables<std::optional<SkinLevelSpec>>(category, [&](const auto&, const auto& levels) {
        const auto* row = SpecExtension::GetBySkinLevel(levels, skinId, level);
        return row ? std::optional(ToLevel(*row)) : std::nullopt;
    });
}

int GetMaxLevel(eSkinCategory category, int skinId) {
    return WithTables<int>(category,
                           [&](const auto&, const auto& levels) { return SpecExtension::GetMaxLevel(levels, skinId); });
}

}  // namespace SkinTables

}  // namespace game
