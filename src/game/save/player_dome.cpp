/*
 * Raises the dome's promotion and science levels against spec tables and publishes the resulting
 * stats. Both upgrades take the same path: the next level's row gives the price, CanPay tests it,
 * the price is spent, the level rises, and then stats, save request and events follow. Science
 * levels live in _dicScienceLevel, which InitData fills from the saved records and SyncSciences
 * writes back.
 */
#include "game/save/player_dome.h"

#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/player_currency.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/save/stat_publisher.h"

namespace game {
namespace {

const TDomePromotion* PromotionOf(int level) {
    // Level 0 has no row; the null flows on to StatsOf as an empty set of stats.
    return level > 0 ? SpecExtension::GetByLevel(Facade::Spec()->TDomePromotion(), level) : nullptr;
}

const TDomeScience* ScienceOf(int scienceId) {
    return Facade::Spec()->TDomeScience().Get(scienceId);
}

const eDomeScienceLevel* ScienceLevelOf(int scienceId, int level) {
    return SpecExtension::GetByScienceLevel(Facade::Spec()->eDomeScienceLevel(), scienceId, level);
}

/// A level's row holds the whole set of stats, not an increment.
StatMap StatsOf(const TDomePromotion* promotion) {
    StatMap stats;
    // The pointer is tested before the columns are read, so a null promotion skips the loop. The
    // shorter column sets the limit: three types with two values give two stats.
    for (size_t i = 0; promotion && i < std::min(promotion->statType.size(), promotion->statValue.size()); ++i) {
        AddStat(stats, promotion->statType[i], {promotion->statValue[i]});
    }
    return stats;
}

ItemAmount PriceOf(const auto* level) {
    // A null row, as at the maximum level or for a locked science, becomes a default price, so the
    // cost getters need no null checks.
    return level ? ItemAmount{level->costType, level->costValue} : ItemAmount{};
}

bool CanPay(ItemAmount price) {
    // A price with no currency counts as unpayable, not as free.
    return price.type != eItem::NONE && ItemSystem::CanUse(price.type, price.amount);
}

}  // namespace

void PlayerDome::InitData() {
    _dicScienceLevel.clear();
    // A science that stands twice keeps the level written last.
    for (const game::ItemDomeScience& record : ItemDomeScience) {
        // A negative saved level becomes 0, which GetScienceLevel reports as 1 once the science is
        // unlocked.
        _dicScienceLevel.insert_or_assign(record.ScienceId, std::max(0, record.Level));
    }
    UpdateStat();
}

void PlayerDome::SyncSciences() {
    ItemDomeScience.clear();
    for (const auto& [scienceId, level] : _dicScienceLevel) ItemDomeScience.push_back({scienceId, level});
}

int PlayerDome::GetMaxLevel() {
    return SpecExtension::GetMaxLevel(Facade::Spec()->TDomePromotion());
}

const TDomePromotion* PlayerDome::GetNextPromotionSpec() const {
    // The row wanted is the one being bought: at level 0 it is the row of level 1.
    return IsMaxLevel() ? nullptr : PromotionOf(Level + 1);
}

bool PlayerDome::IsNextLevelBreakthrough() const {
    return !IsMaxLevel() && SpecExtension::IsBreakthroughLevel(Facade::Spec()->TDomePromotion(), Level + 1);
}

eItem PlayerDome::GetLevelUpCostType() const {
    return PriceOf(GetNextPromotionSpec()).type;
}

int64_t PlayerDome::GetLevelUpCost() const {
    return PriceOf(GetNextPromotionSpec()).amount;
}

int64_t PlayerDome::GetLevelUpHaveAmount() const {
    return Root().Currency->GetAmount(GetLevelUpCostType());
}

bool PlayerDome::CanLevelUp() const {
    return CanPay(PriceOf(GetNextPromotionSpec()));
}

bool PlayerDome::TryLevelUp() {
    constexpr std::string_view kAt = "DOME_PROMOTION_LEVEL_UP";
    if (!CanLevelUp()) return false;
    // Must come before the level rises, because both cost getters look at Level + 1. At level 3
    // this charges row 4; after the increment it would charge row 5.
    ItemSystem::Use(GetLevelUpCostType(), GetLevelUpCost(), kAt, kAt);
    ++Level;
    Root().Info->Count(Root().Info->UpgradeDomeCount);
    UpdateStat();
    RequestSave();
    OnPromotionLevelUp.Dispatch();
    // A promotion can unlock sciences, so their listeners are told too. Both events come after
    // UpdateStat, so listeners see the new stats published.
    OnScienceChanged.Dispatch();
    return true;
}

float PlayerDome::GetPromotionHp() const {
    return static_cast<float>(StatsOf(PromotionOf(Level)).GetOr(eStat::HP).ValueMain);
}

bool PlayerDome::IsScienceUnlocked(int scienceId) const {
    // An unknown id counts as locked, which makes its level 0 and its next row null.
    const TDomeScience* science = ScienceOf(scienceId);
    return science && Level >= science->needLevel;
}

int PlayerDome::GetScienceNeedLevel(int scienceId) {
    const TDomeScience* science = ScienceOf(scienceId);
    return science ? science->needLevel : 0;
}

eStat PlayerDome::GetScienceStatType(int scienceId) {
    const TDomeScience* science = ScienceOf(scienceId);
    return science ? science->statType : eStat::NONE;
}

std::vector<const TDomeScience*> PlayerDome::GetUnlockedSciences() const {
    return SpecExtension::GetUnlockedByPromotionLevel(Facade::Spec()->TDomeScience(), Level);
}

int PlayerDome::GetScienceLevel(int scienceId) const {
    if (!IsScienceUnlocked(scienceId)) return 0;
    // A locked science is level 0 even if a level is stored. An unlocked one without a record is
    // level 1, so its first paid upgrade leads to level 2.
    return std::max(_dicScienceLevel.GetOr(scienceId), 1);
}

int PlayerDome::GetScienceMaxLevel(int scienceId) {
    return SpecExtension::GetMaxLevel(Facade::Spec()->eDomeScienceLevel(), scienceId);
}

float PlayerDome::GetScienceStatValue(int scienceId, int level) {
    const eDomeScienceLevel* row = ScienceLevelOf(scienceId, level);
    return row ? row->statValue : 0;
}

const eDomeScienceLevel* PlayerDome::GetNextScienceSpec(int scienceId) const {
    if (!IsScienceUnlocked(scienceId) || IsScienceMaxLevel(scienceId)) return nullptr;
    return ScienceLevelOf(scienceId, GetScienceLevel(scienceId) + 1);
}

eItem PlayerDome::GetScienceUpgradeCostType(int scienceId) const {
    return PriceOf(GetNextScienceSpec(scienceId)).type;
}

int64_t PlayerDome::GetScienceUpgradeCost(int scienceId) const {
    return PriceOf(GetNextScienceSpec(scienceId)).amount;
}

int64_t PlayerDome::GetScienceUpgradeHaveAmount(int scienceId) const {
    return Root().Currency->GetAmount(GetScienceUpgradeCostType(scienceId));
}

bool PlayerDome::CanUpgradeScience(int scienceId) const {
    return CanPay(PriceOf(GetNextScienceSpec(scienceId)));
}

bool PlayerDome::TryUpgradeScience(int scienceId) {
    constexpr std::string_view kAt = "DOME_SCIENCE_UPGRADE";
    if (!CanUpgradeScience(scienceId)) return false;
    // Spent while the stored level is still the old one, since type and cost are derived from it.
    ItemSystem::Use(GetScienceUpgradeCostType(scienceId), GetScienceUpgradeCost(scienceId), kAt, kAt);

    _dicScienceLevel[scienceId] = GetScienceLevel(scienceId) + 1;
    // The save holds the records, not the map, so they are rewritten before the save is requested.
    SyncSciences();
    UpdateStat();
    RequestSave();
    OnScienceChanged.Dispatch();
    return true;
}

float PlayerDome::GetScienceHpPercent() const {
    int levels = 0;
    // Counts levels, not purchases: sciences at levels 3 and 1 plus a locked one give 4, hence 4
    // percent.
    for (const TDomeScience& science : Facade::Spec()->TDomeScience().All()) levels += GetScienceLevel(science.id);
    return static_cast<float>(levels) * SCIENCE_HP_PERCENT_PER_UPGRADE;
}

void PlayerDome::UpdateStat() const {
    StatMap stats = StatsOf(PromotionOf(Level));
    for (const TDomeScience* science : GetUnlockedSciences()) {
        AddStat(stats, science->statType, {GetScienceStatValue(science->id, GetScienceLevel(science->id))});
    }
    // The share is taken from the promotion's health alone, so health from sciences is not
    // compounded. With 1000 promotion health and 4 science levels the bonus is 40.
    const float hpBonus = GetPromotionHp() * (GetScienceHpPercent() * 0.01f);
    if (hpBonus > 0) AddStat(stats, eStat::HP, {hpBonus});
    StatPublisher(STAT_KEY).Add(stats);
}

}  // namespace game
