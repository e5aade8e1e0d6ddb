/*
 * Answers questions about a stat, a tower or an element from constant tables, with no state of its
 * own. The max-pick list decides how a stat's modifiers combine. The tower and element rows are
 * read both ways: from owner to stat by the getters, and from stat to owner by the match and
 * reverse lookups. An owner without a row gets a blank one. The damage helpers at the end turn
 * percentages and rates into factors.
 */
#include "game/battle/stats/stat_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/stats/stat_controller.h"

namespace game::StatHelper {
namespace {

using enum eStat;

// clang-format off
constexpr eStat kMaxPickStats[] = {
    T_1001_APPLY_EXPLOSION, T_1001_APPLY_CHARGE_MODE, T_1001_APPLY_SHAKE_MISSILE,
    T_1001_APPLY_CHARGE_MODE_SHAKE_MISSILE, T_1001_VULNERABLE, T_1001_UPGRADE_FIRE_SHOOT, T_1001_APPLY_RANK_B_BULLET,
    T_1002_BONUS_SPLIT_RATE, T_1002_BONUS_SPLIT_COUNT, T_1002_SPLIT_SPREAD_ANGLE, T_1002_APPLY_EXPLOSION,
    T_1002_APPLY_PHYS_PENETRATION, T_1003_HIT_APPLY_BURN_VALUE, T_1003_HIT_CHILDMISSILE_EXP_CHANCE_PCT,
    T_1003_HIT_CHILDMISSILE_ADD_CHANCE_PCT, T_1003_ENEMY_DEATH_EXPLOSION, T_1003_FIRE_TRANSITION,
    T_1003_APPLY_NEARBY_EXPLOSION, T_1003_APPLY_PATH_IMPACT, T_1003_HIT_SPAWN_DOOM_LASER, T_1004_REFLECT_ATK_PCT,
    T_1004_HIT_MAIN_LASER_APPLY_VULNERABLE, T_1004_HIT_SUB_LASER_APPLY_SLOW, T_1004_HIT_APPLY_PARALYZE_VALUE,
    T_1004_HIT_HASBURN_EXPLOSION_2, T_1004_LAZER_FIRE_EXPLOSION, T_1004_ADD_REFLECT_LAZER,
    T_1005_HIT_CHAIN_LIGHTNING_CHANCE_PCT, T_1005_HIT_REFLECT_START_PULL, T_1005_HIT_PULSE_WAVE_CHANCE_PCT,
    T_1006_FULLSTACK_EXPLOSION_DELAY, T_1006_FOCUS_PULL, T_1007_CENTER_EXPLOSION,
};
// clang-format on

struct TowerStats {
    eTowerType tower;
    int towerId;
    eStat skillPct;
    eStat finalDmgRate;
    eStat fourthHitAddAttack;
    eStat coreSkinEquip;
    eStat baseAtk;
    eStat starAdd;
};

// Rows are filled by position and six of the columns share one type, so two swapped ids would
// still compile. NONE marks a stat the tower lacks: HERO has no fourth-hit or core skin stat, and
// TOWER11 no base attack.
constexpr TowerStats kTowerStats[] = {
    {eTowerType::HERO, 1001, T_1001_ATK_PCT, FINAL_DMG_RATE_1001, NONE, NONE, TOWER_ATK_1001, T_1001_STAR_ADD},
    {eTowerType::TOWER1, 1002, T_1002_ATK_PCT, FINAL_DMG_RATE_1002, T_1002_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1002_TOWER, TOWER_ATK_1002, T_1002_STAR_ADD},
    {eTowerType::TOWER2, 1003, T_1003_ATK_PCT, FINAL_DMG_RATE_1003, T_1003_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1003_TOWER, TOWER_ATK_1003, T_1003_STAR_ADD},
    {eTowerType::TOWER3, 1004, T_1004_ATK_PCT, FINAL_DMG_RATE_1004, T_1004_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1004_TOWER, TOWER_ATK_1004, T_1004_STAR_ADD},
    {eTowerType::TOWER4, 1005, T_1005_ATK_PCT, FINAL_DMG_RATE_1005, T_1005_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1005_TOWER, TOWER_ATK_1005, T_1005_STAR_ADD},
    {eTowerType::TOWER5, 1006, T_1006_ATK_PCT, FINAL_DMG_RATE_1006, T_1006_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1006_TOWER, TOWER_ATK_1006, T_1006_STAR_ADD},
    {eTowerType::TOWER6, 1007, T_1007_ATK_PCT, FINAL_DMG_RATE_1007, T_1007_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1007_TOWER, TOWER_ATK_1007, T_1007_STAR_ADD},
    {eTowerType::TOWER7, 1008, T_1008_ATK_PCT, FINAL_DMG_RATE_1008, T_1008_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1008_TOWER, TOWER_ATK_1008, T_1008_STAR_ADD},
    {eTowerType::TOWER8, 1009, T_1009_ATK_PCT, FINAL_DMG_RATE_1009, T_1009_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1009_TOWER, TOWER_ATK_1009, T_1009_STAR_ADD},
    {eTowerType::TOWER9, 1010, T_1010_ATK_PCT, FINAL_DMG_RATE_1010, T_1010_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1010_TOWER, TOWER_ATK_1010, T_1010_STAR_ADD},
    {eTowerType::TOWER10, 1011, T_1011_RAILGUN_DMG_PCT, FINAL_DMG_RATE_1011, T_1011_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1011_TOWER, TOWER_ATK_1011, T_1011_STAR_ADD},
    {eTowerType::TOWER11, 1012, T_1012_GRAVITY_DMG_PCT, FINAL_DMG_RATE_1012, T_1012_4TH_HIT_ADD_ATTACK_CHANCE_PCT,
     EQUIP_CORE_SKIN_1012_TOWER, NONE, T_1012_STAR_ADD},
};

struct ElementStats {
    eElement element;
    eStat atk;
    eStat dmgRate;
};

constexpr ElementStats kElementStats[] = {
    {eElement::POISON, POISON_ATK, POISON_DMG_RATE}, {eElement::ENERGY, ENERGY_ATK, ENERGY_DMG_RATE},
    {eElement::ICE, ICE_ATK, ICE_DMG_RATE},          {eElement::MECH, MECH_ATK, MECH_DMG_RATE},
    {eElement::PURE, PURE_ATK, PURE_DMG_RATE},       {eElement::PHYSICS, PHYSICS_ATK, PHYSICS_DMG_RATE},
};

// An unlisted tower gets a value-initialized row, whose stats all have the enum's zero value; the
// getters count on that being NONE.
TowerStats StatsOf(eTowerType towerType) {
    const auto* found = std::ranges::find(kTowerStats, towerType, &TowerStats::tower);
    return found == std::end(kTowerStats) ? TowerStats{} : *found;
}

ElementStats StatsOf(eElement element) {
    const auto* found = std::ranges::find(kElementStats, element, &ElementStats::element);
    return found == std::end(kElementStats) ? ElementStats{} : *found;
}

StatOperationType OperationOf(eStat type, bool isMain) {
    const StatOperationTypeBundle bundle = GetBundle(type);
    return isMain ? bundle.MainType : bundle.SubType;
}

}  // namespace

// Naming only MainType leaves the other fields at their defaults, so a max-pick stat still
// combines its sub numbers as Flat.
StatOperationTypeBundle GetBundle(eStat type) {
    const bool picksMax = std::ranges::count(kMaxPickStats, type) > 0;
    return picksMax ? StatOperationTypeBundle{.MainType = StatOperationType::MaxPick} : DefaultBundle;
}

bool HasSubType(eStat type) {
    return GetBundle(type).HasSubType;
}

// With isMain false this is false even for a listed stat, because GetBundle never changes SubType.
bool IsMaxPick(eStat type, bool isMain) {
    return OperationOf(type, isMain) == StatOperationType::MaxPick;
}

bool IsRate(eStat, bool) {
    return false;
}

// True for the main number of stats outside the max-pick list, and for the sub number of any stat.
bool IsIgnoreLayer(eStat type, bool isMain) {
    return OperationOf(type, isMain) == StatOperationType::Flat;
}

eStat GetSkillPctStat(eTowerType towerType) {
    return StatsOf(towerType).skillPct;
}

eStat GetFinalDmgRateStat(eTowerType towerType) {
    return StatsOf(towerType).finalDmgRate;
}

eStat Get4thHitAddAttackStat(eTowerType towerType) {
    return StatsOf(towerType).fourthHitAddAttack;
}

eStat GetCoreSkinEquipStat(eTowerType towerType) {
    return StatsOf(towerType).coreSkinEquip;
}

eStat GetBaseAtkStat(eTowerType towerType) {
    return StatsOf(towerType).baseAtk;
}

eStat GetStarAddStat(eTowerType towerType) {
    return StatsOf(towerType).starAdd;
}

// No tower has an explosion percentage of its own.
eStat GetExplosionPctStat(eTowerType) {
    return NONE;
}

eStat GetElementAtkStat(eElement element) {
    return StatsOf(element).atk;
}

eStat GetElementDmgRateStat(eElement element) {
    return StatsOf(element).dmgRate;
}

bool MatchSkillPctStat(eStat stat, eTowerType towerType) {
    return stat != NONE && stat == GetSkillPctStat(towerType);
}

// Without the NONE test, asking about NONE and TOWER11, which has no base attack stat, would count
// as a match.
bool MatchBaseAtkStat(eStat stat, eTowerType towerType) {
    return stat != NONE && stat == GetBaseAtkStat(towerType);
}

bool MatchElementAtkStat(eStat stat, eElement element) {
    return stat != NONE && stat == GetElementAtkStat(element);
}

bool MatchElementDmgRateStat(eStat stat, eElement element) {
    return stat != NONE && stat == GetElementDmgRateStat(element);
}

// Runs each listed tower through its getter and compares the results. NONE gives false, since
// TOWER1 to TOWER11 all have such a stat.
bool IsCoreSkinEquipStat(eStat stat) {
    return std::ranges::count(CoreSkinTowerTypes, stat, GetCoreSkinEquipStat) > 0;
}

bool IsDomeSkinSkillKey(eStat stat) {
    return std::ranges::count(DomeSkinSkillKeys, stat) > 0;
}

// T_1002_ATK_PCT begins with "T_1002_" and gives TOWER1, while TOWER_ATK_1002 fits no prefix and
// gives NONE. The closing underscore keeps an id from matching a longer number that starts with
// it. A prefix is formatted for each row tried, so this costs more than the lookups by id.
eTowerType GetTowerTypeByStatPrefix(eStat stat) {
    const std::string name = base::EnumName(stat);
    for (const TowerStats& stats : kTowerStats) {
        if (name.starts_with(fmt::format("T_{}_", stats.towerId))) return stats.tower;
    }
    return eTowerType::NONE;
}

eElement GetElementByStat(eStat stat) {
    for (const ElementStats& stats : kElementStats) {
        if (stat == stats.atk || stat == stats.dmgRate) return stats.element;
    }
    return eElement::NONE;
}

// Comes to 0, because GetExplosionPctStat gives NONE for any tower and the model reads 0 there.
double GetExplosionTowerPct(const StatController& controller, eTowerType towerType) {
    return controller.Value(GetExplosionPctStat(towerType));
}

// Both are percentages and are added before scaling: 50 and 20 give 0.7. With atkExplosion at 0 or
// below the factor is 1 and towerPct is ignored.
double GetExplosionMult(double atkExplosion, double towerPct) {
    return atkExplosion <= 0 ? 1 : (atkExplosion + towerPct) * 0.01;
}

// The general rate and the tower's own are added, not multiplied: 0.2 and 0.1 give 1.3.
double GetFinalDmgMult(const StatController& controller, eTowerType towerType) {
    return controller.Rate(FINAL_DMG_RATE) + controller.Rate(GetFinalDmgRateStat(towerType)) + 1;
}

}  // namespace game::StatHelper
