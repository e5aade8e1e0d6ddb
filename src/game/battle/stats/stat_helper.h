// What the game knows about stats by their id: how each combines, which belongs to which tower or element, and how its
// numbers read on screen.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/math.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/battle_enums.h"

namespace game {

class StatController;

enum class StatOperationType { Flat, RateMult, RateAdd, MaxPick };

namespace StatHelper {

/// How the main and the sub numbers of a stat's modifiers combine.
struct StatOperationTypeBundle {
    StatOperationType MainType = StatOperationType::Flat;
    StatOperationType SubType = StatOperationType::Flat;
    bool HasSubType = true;
};

inline constexpr StatOperationTypeBundle DefaultBundle;

StatOperationTypeBundle GetBundle(eStat type);
bool HasSubType(eStat type);
/// A switch or a strength of which the highest counts, however many cards grant it.
bool IsMaxPick(eStat type, bool isMain);
bool IsRate(eStat type, bool isMain);
bool IsIgnoreLayer(eStat type, bool isMain);

inline constexpr std::array CoreSkinTowerTypes = {eTowerType::TOWER1,  eTowerType::TOWER2, eTowerType::TOWER3,
                                                  eTowerType::TOWER4,  eTowerType::TOWER5, eTowerType::TOWER6,
                                                  eTowerType::TOWER7,  eTowerType::TOWER8, eTowerType::TOWER9,
                                                  eTowerType::TOWER10, eTowerType::TOWER11};
inline constexpr std::array DomeSkinSkillKeys = {eStat::DOME_SKILL_TEMPEST, eStat::DOME_SKILL_SHIELD,
                                                 eStat::DOME_SKILL_PULSE,   eStat::DOME_SKILL_REVIVE,
                                                 eStat::DOME_SKILL_ICE,     eStat::DOME_SKILL_SMOKE};

// A tower's or an element's own stat of each sort; NONE where it has none.
eStat GetSkillPctStat(eTowerType towerType);
eStat GetFinalDmgRateStat(eTowerType towerType);
eStat Get4thHitAddAttackStat(eTowerType towerType);
eStat GetCoreSkinEquipStat(eTowerType towerType);
eStat GetBaseAtkStat(eTowerType towerType);
eStat GetStarAddStat(eTowerType towerType);
eStat GetExplosionPctStat(eTowerType towerType);
eStat GetElementAtkStat(eElement element);
eStat GetElementDmgRateStat(eElement element);

// NONE matches nothing.
bool MatchSkillPctStat(eStat stat, eTowerType towerType);
bool MatchBaseAtkStat(eStat stat, eTowerType towerType);
bool MatchElementAtkStat(eStat stat, eElement element);
bool MatchElementDmgRateStat(eStat stat, eElement element);
bool IsCoreSkinEquipStat(eStat stat);
bool IsDomeSkinSkillKey(eStat stat);

/// The tower of a card stat, whose name begins with T_ and the tower id.
eTowerType GetTowerTypeByStatPrefix(eStat stat);
/// The element of an element's attack or damage rate.
eElement GetElementByStat(eStat stat);

double GetExplosionTowerPct(const StatController& controller, eTowerType towerType);
/// Turns an explosion's percentage of the hit into a factor. A unit without one explodes at full damage.
double GetExplosionMult(double atkExplosion, double towerPct);
double GetFinalDmgMult(const StatController& controller, eTowerType towerType);

inline constexpr std::string_view StatSeparator = ". ";
/// Up to two decimals for a percentage, none for any other number.
inline constexpr int kDefaultDecimals = -1;

bool IsPercentDisplay(eStat type);
/// Whether the stat is shown as a sentence, the text STATDESC_ and its name.
bool HasStatDesc(eStat type);
/// "+12.5%". Empty for a max-pick stat, which has no number to show.
std::string GetValueForDisplay(eStat type, double value, bool isAddSuffix, bool isAddPrefix,
                               int decimalPlaces = kDefaultDecimals);
std::string GetStatName(eStat statType);
std::string GetStatName(eStatType statType);
/// The stat's sentence, or its name and signed number. The parts between << and >> take the colour.
std::string GetStatFullDesc(eStat statType, double value, base::Color color, int decimalPlaces = kDefaultDecimals,
                            std::optional<double> valueSub = std::nullopt);
std::string GetStatFullDesc(std::span<const eStat> statTypes, std::span<const double> values, base::Color color,
                            int decimalPlaces = kDefaultDecimals, std::span<const double> valueSubs = {});

}  // namespace StatHelper
}  // namespace game
