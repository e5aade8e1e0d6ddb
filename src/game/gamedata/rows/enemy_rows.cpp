/*
 * Turns the columns of enemy, movement and buff rows into lookups. Initialize folds numbered
 * column pairs into a map and must run before operator[] or GetArg, while GetSkillArg scans its
 * columns directly. Buffs share one index by kind, built on the first lookup and kept until
 * InvalidateCache drops it.
 */
#include "game/gamedata/rows/enemy_rows.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "game/gamedata/rows/stat_map.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

// Points at the table's rows without owning them, so it must be dropped before those rows go away.
std::optional<std::unordered_map<eBuff, const TBuff*>> _byType;

/// The defence rates are declared in the order of the elements.
eStat DefenceRateOf(eElement element) {
    // An element two places after POISON gives the stat two places after POISON_DEF_RATE, so
    // reordering either enum shifts the result.
    const int offset = static_cast<int>(element) - static_cast<int>(eElement::POISON);
    return static_cast<eStat>(static_cast<int>(eStat::POISON_DEF_RATE) + offset);
}

}  // namespace

void TEnemy::Initialize() {
    AddOnce(SimpleStats, eStat::ATK, static_cast<float>(attack));
    AddOnce(SimpleStats, eStat::ATK_DELAY, attack_delay);
    AddOnce(SimpleStats, eStat::ATK_RANGE, attack_range);
    AddOnce(SimpleStats, eStat::HP, static_cast<float>(hp));
    AddOnce(SimpleStats, eStat::SPEED, speed);

    const std::pair<eElement, int> resistances[] = {
        {resist_damage_1, resist_value_1}, {resist_damage_2, resist_value_2}, {resist_damage_3, resist_value_3}};
    for (const auto& [element, value] : resistances) {
        // The range check also keeps DefenceRateOf from casting an offset that matches no element.
        const bool isElement = element >= eElement::POISON && element <= eElement::PHYSICS;
        if (isElement && value != 0) AddOnce(SimpleStats, DefenceRateOf(element), static_cast<float>(value));
    }
}

float TEnemy::operator[](eStat stat) const {
    return SimpleStats.at(stat);
}

double TEnemy::GetSkillArg(eEnemySkillStat stat, double defaultValue) const {
    const std::pair<eEnemySkillStat, double> skills[] = {{skill_1, skill_value_1}, {skill_2, skill_value_2},
                                                         {skill_3, skill_value_3}, {skill_4, skill_value_4},
                                                         {skill_5, skill_value_5}, {skill_6, skill_value_6}};
    for (const auto& [skill, value] : skills) {
        // The first matching slot wins when a skill is repeated.
        if (skill == stat) return value;
    }
    return defaultValue;
}

void TEnemyMovePattern::Initialize() {
    const std::pair<eEnemyMoveStat, double> slots[] = {
        {stat_a, arg_a}, {stat_b, arg_b}, {stat_c, arg_c}, {stat_d, arg_d}, {stat_e, arg_e}};
    for (const auto& [stat, arg] : slots) {
        // Unlike the skills, a stat repeated in a later slot overwrites the earlier value.
        if (stat != eEnemyMoveStat::NONE) MoveStats[stat] = static_cast<float>(arg);
    }
}

float TEnemyMovePattern::GetArg(eEnemyMoveStat stat, float defaultValue) const {
    return MoveStats.GetOr(stat, defaultValue);
}

const TBuff* TBuff::GetFirstByType(eBuff type) {
    if (!_byType) BuildCache();
    const auto found = _byType->find(type);
    return found == _byType->end() ? nullptr : found->second;
}

const TBuff* TBuff::GetInjuredSpec(double seconds) {
    static TBuff _injuredSpec{.index = static_cast<int>(eBuff::INJURED), .type = eBuff::INJURED};
    _injuredSpec.retention = seconds;
    return &_injuredSpec;
}

void TBuff::BuildCache() {
    _byType.emplace();
    // emplace leaves an existing key alone, so the first row of a kind stays and later ones are
    // skipped.
    for (const TBuff& row : Facade::Spec()->TBuff().All()) _byType->emplace(row.type, &row);
}

void TBuff::InvalidateCache() {
    _byType.reset();
}

}  // namespace game
