/*
 * Turns a tower's numbers and level rows into localized text. A display kind is first mapped to a
 * stat, which settles the number's format and where its value comes from: final damage for the
 * attack kinds, the tower's stat table for the others. Upgrade differences come from a temporary
 * tower one level up, while level descriptions compare a level's row with the row before it. Empty
 * strings mean that there is nothing to say, and the joining code drops them.
 */
#include "game/lobby/tower/tower_texts.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/battle/damage.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/player_tower.h"

namespace game::TowerTexts {
namespace {

using StatHelper::GetValueForDisplay;

constexpr int kNoticeDecimals = 2;

/// The stat whose format a kind's number has; NONE for the kinds that are words.
eStat StatOf(eStatType kind) {
    switch (kind) {
        case eStatType::Damage:
        case eStatType::ImpactDamage:
        // ATK also serves as a mark for NumberOf, which then asks for the final damage and leaves
        // the stat table alone.
        case eStatType::ExplosionDamage: return eStat::ATK;
        case eStatType::Duration: return eStat::ATK_DURATION;
        case eStatType::Reterval: return eStat::DAMAGE_INTERVAL;
        case eStatType::CoolTime: return eStat::ATK_DELAY;
        case eStatType::AttackRange: return eStat::ATK_RANGE;
        case eStatType::AttackCount: return eStat::ATK_COUNT;
        case eStatType::PierceCount: return eStat::PIERCE_COUNT;
        default: return eStat::NONE;
    }
}

int DecimalsOf(eStatType kind) {
    if (kind == eStatType::CoolTime || kind == eStatType::Duration) return 1;
    // A fraction of a second, which would read as 0.
    return kind == eStatType::Reterval ? 2 : StatHelper::kDefaultDecimals;
}

double NumberOf(const TowerData& tower, eStatType kind) {
    // Callers rule out the kinds without a stat beforehand. Damage and ImpactDamage both end up as
    // IMPACT.
    if (StatOf(kind) != eStat::ATK) return tower.DicStat.GetOr(StatOf(kind)).ValueMain;
    return tower.GetFinalDmg(kind == eStatType::ExplosionDamage ? eAttackType::EXPLOSION : eAttackType::IMPACT);
}

std::string BareNumber(eStat stat, double value, eStatType kind) {
    return GetValueForDisplay(stat, value, /*isAddSuffix=*/false, /*isAddPrefix=*/false, DecimalsOf(kind));
}

void AppendPart(std::string& text, const std::string& part) {
    // Skipping empty parts keeps separators from leading the text or doubling up.
    if (part.empty()) return;
    if (!text.empty()) text += StatHelper::StatSeparator;
    text += part;
}

/// A level's row holds the totals, in which the delay is a cut in percent.
std::string GetDelayDiffText(const TTowerLevelUp& level, const TTowerLevelUp* previous) {
    // A cut that grows from 10 to 15 gives 5 and is shown as -5; one that shrinks from 10 to 7
    // gives -3, shown as 3 with the prefix. Without a previous row the whole total counts.
    const double cut = level.attack_delay - (previous ? previous->attack_delay : 0);
    if (cut == 0) return {};
    return base::Format("{0} {1}%", StatHelper::GetStatName(eStatType::CoolTime),
                        GetValueForDisplay(eStat::ATK_DELAY, -cut, false, /*isAddPrefix=*/cut < 0, kNoticeDecimals));
}

std::string GetStatDiffText(eStat stat, const TTowerLevelUp& level, const TTowerLevelUp* previous) {
    if (stat == eStat::NONE) return {};
    // The rows hold totals, so 30 after 20 announces a gain of 10.
    const double gain =
        level.towerStats.GetOr(stat).ValueMain - (previous ? previous->towerStats.GetOr(stat).ValueMain : 0);
    const std::string value = GetValueForDisplay(stat, gain, true, /*isAddPrefix=*/true, kNoticeDecimals);
    return gain == 0 || value.empty() ? "" : base::Format("{0} {1}", StatHelper::GetStatName(stat), value);
}

}  // namespace

std::string GetStatValue(const TowerData& tower, eStatType kind) {
    const TTower& spec = *tower.SpecTower();
    if (kind == eStatType::Type) return Localize(base::Format("ELEMENT_{0}", base::EnumName(spec.attribute)));
    if (kind == eStatType::RangeType) return Localize(base::Format("UIRANGETYPE_{0}", spec.rangeType));
    return StatOf(kind) == eStat::NONE ? "" : BareNumber(StatOf(kind), NumberOf(tower, kind), kind);
}

std::string GetUpgradeDiff(const TowerData& tower, eStatType kind) {
    if (tower.IsMaxLevel() || StatOf(kind) == eStat::NONE) return {};
    // A throwaway tower with the same id stands in for the next level. Its level has to be set
    // before UpdateMetaData, and the player's own tower stays as it is.
    TowerData next(tower.Id);
    next.Level = tower.Level + 1;
    next.UpdateMetaData();
    if (!next.SpecTowerLevel) return {};

    const double difference = NumberOf(next, kind) - NumberOf(tower, kind);
    if (difference == 0) return {};
    // A negative number brings its own minus, so just the plus is added by hand.
    return (difference < 0 ? "" : "+") + BareNumber(eStat::ATK, difference, kind);
}

std::string DescribeLevel(const TTowerLevelUp& level) {
    std::string text;
    if (level.card_id != 0) {
        if (!Facade::Spec()->TTowerAbility().Get(level.card_id)) {
            framework::kiv::LogError(base::Format("[Error] 없는 스펙 어빌리티입니다. {0}", level.card_id));
            // Leaving here drops the stat changes of the row as well.
            return {};
        }
        text = base::Format("{0} <color=#FF5B00><u>[{1}]</u></color>", Localize("UI_Unlock_Word"),
                            GetCardName(level.card_id));
    }
    if (level.uiNotice) {
        const TTowerLevelUp* previous =
            SpecExtension::GetByLevel(Facade::Spec()->TTowerLevelUp(), level.tower_type, level.level - 1);
        AppendPart(text, GetDelayDiffText(level, previous));
        AppendPart(text, GetStatDiffText(level.stat_a, level, previous));
        AppendPart(text, GetStatDiffText(level.stat_b, level, previous));
    }
    return text;
}

std::string GetCardName(int cardId) {
    return Localize(base::Format("TowerAbility_Name_{0}", cardId));
}

}  // namespace game::TowerTexts
