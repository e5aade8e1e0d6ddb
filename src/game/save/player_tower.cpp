/*
 * Turns each tower's saved level into stats, upgrade prices and displayed damage with the help of
 * the spec tables. UpdateMetaData is the centre of it: it finds the level row, sets the prices and
 * rebuilds DicStat, so it has to run after every change of Level. PlayerTower::InitData first
 * matches the records to the tower table, then refreshes them, indexes them and publishes their
 * summed critical damage. A level-up raises OnLevelChanged, which makes PlayerTower publish that
 * sum again.
 */
#include "game/save/player_tower.h"

#include "game/battle/damage.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/stat_publisher.h"

namespace game {
namespace {

constexpr double kPercent = 0.01;
// Attack delay loses at most nine tenths, so a positive delay never reaches zero.
constexpr double kMaxDelayCut = 0.9;
/// A tower with less has no multiplier of its own.
constexpr double kMinTowerAtk = 0.0001;

}  // namespace

// The id needs a row in TTower, because UpdateMetaData reads the tower type through it. A
// default-constructed record has no prices or stats until UpdateMetaData is called.
TowerData::TowerData(int id) : Id(id), Level(1) {
    UpdateMetaData();
}

// The row is kept after the first successful lookup, so Id must not change afterwards. A failed
// lookup is not remembered and runs again on the next call.
const TTower* TowerData::SpecTower() const {
    if (!_specTower) _specTower = Facade::Spec()->TTower().Get(Id);
    return _specTower;
}

const TItem* TowerData::SpecItem() const {
    if (_specItem) return _specItem;
    const auto cards = SpecExtension::GetByMainType(Facade::Spec()->TItem(), eItemMainType::TOWER_CARD);
    // A card names its tower in arg_a.
    const auto card = std::ranges::find(cards, Id, &TItem::arg_a);
    return _specItem = card == cards.end() ? nullptr : *card;
}

eTowerType TowerData::TowerType() const {
    return SpecTower()->tower_type;
}

bool TowerData::IsUnlocked() const {
    return PDManager::Data().Info->UserLevel >= SpecTower()->unlock_level;
}

bool TowerData::Add(int64_t value) {
    Accumulate(Amount, value);
    Accumulate(AccAdd, value);
    PDManager::RequestSave(eUserData::Tower);
    OnUpdateProperty.Dispatch();
    return true;
}

bool TowerData::Use(int64_t value) {
    // A negative value would raise Amount, so it is refused like a shortage: nothing changes, and
    // neither a save nor an event follows.
    if (value < 0 || Amount < value) return false;
    Amount -= value;
    Accumulate(AccUse, value);
    PDManager::RequestSave(eUserData::Tower);
    OnUpdateProperty.Dispatch();
    return true;
}

bool TowerData::CanLevelUp() const {
    return !IsMaxLevel() && SpecTowerLevel && Amount >= NeedLevelUpCost &&
           ItemSystem::CanUse(eItem::GOLD, NeedLevelUpGoldCost);
}

bool TowerData::TryLevelUp() {
    constexpr std::string_view kAt = "TowerLevelUp";
    if (!CanLevelUp()) return false;
    // Both prices are paid before Level rises, because UpdateMetaData overwrites them with those
    // of the next step. CanLevelUp has just checked both, so the results are not looked at.
    Use(NeedLevelUpCost);
    ItemSystem::Use(eItem::GOLD, NeedLevelUpGoldCost, kAt, kAt);
    ++Level;
    UpdateMetaData();
    // Listeners run after UpdateMetaData, since PlayerTower::UpdateStat reads the new
    // SpecTowerLevel.
    OnLevelChanged.Dispatch();
    MissionConditionManager::ReportMission(eMissionType::UPGRADE_SKILL, 1);
    PDManager::RequestSave(eUserData::Tower);
    return true;
}

void TowerData::UpdateMetaData() {
    const auto& levels = Facade::Spec()->TTowerLevelUp();
    MaxLevel = MaxOf(SpecExtension::GetByTowerType(levels, TowerType()), &TTowerLevelUp::level);
    SpecTowerLevel = SpecExtension::GetByLevel(levels, TowerType(), Level);

    const bool hasNextLevel = SpecTowerLevel && !IsMaxLevel();
    // The price of a step stands in the row of the level being left: going from 3 to 4 costs what
    // row 3 says. At the top level, or without a row, kUnlimited takes the place of a price.
    NeedLevelUpCost = hasNextLevel ? SpecTowerLevel->cost : kUnlimited;
    NeedLevelUpGoldCost = hasNextLevel ? SpecTowerLevel->gold_cost : kUnlimited;
    BuildStats();
}

void TowerData::BuildStats() {
    const auto own = [this](eStat stat) { return SpecTower()->towerStats.GetOr(stat); };
    const auto growth = [this](eStat stat) {
        return SpecTowerLevel ? SpecTowerLevel->towerStats.GetOr(stat) : StatValue{};
    };

    DicStat.clear();
    DicStat[eStat::ATK] = own(eStat::ATK);
    // The level's ATK growth scales the tower's multiplier, not its ATK. Without a level row the
    // multiplier stays as it is, instead of being multiplied by an empty value.
    DicStat[eStat::TOWER_ATK] = SpecTowerLevel ? own(eStat::TOWER_ATK) * growth(eStat::ATK) : own(eStat::TOWER_ATK);
    DicStat[eStat::ATK_DELAY] = CalcAtkDelay(own(eStat::ATK_DELAY), SpecTowerLevel);
    DicStat[eStat::ATK_RANGE] = own(eStat::ATK_RANGE) + growth(eStat::ATK_RANGE);
    DicStat[eStat::KNOCKBACK] = own(eStat::KNOCKBACK);
    // A level only grows the stats that the tower has to begin with.
    for (const StatSlot& slot : SpecTower()->Slots()) {
        if (slot.stat == eStat::NONE || own(slot.stat).ValueMain == 0) continue;
        DicStat[slot.stat] = own(slot.stat) + growth(slot.stat);
    }
    // This has to follow the loop, because ATK_DURATION enters DicStat only through a slot.
    ApplyDurationGrowth(DicStat, SpecTowerLevel);
}

// A base delay of 2 with attack_delay 25 becomes 2 * 0.75 = 1.5. With 95 the cut stops at 0.9 and
// leaves 0.2. ValueSub is passed on unchanged.
StatValue TowerData::CalcAtkDelay(StatValue baseDelay, const TTowerLevelUp* levelSpec) {
    const double cut = levelSpec ? std::min(kMaxDelayCut, levelSpec->attack_delay * kPercent) : 0;
    return {baseDelay.ValueMain * (1 - cut), baseDelay.ValueSub};
}

void TowerData::ApplyDurationGrowth(StatMap& dicStat, const TTowerLevelUp* levelSpec) {
    StatValue* duration = dicStat.Find(eStat::ATK_DURATION);
    if (!levelSpec || !duration) return;
    // The growth is in percent: a duration of 5 with 20 becomes 5 * 1.2 = 6.
    duration->ValueMain *= levelSpec->towerStats.GetOr(eStat::ATK_DURATION_PCT).ValueMain * kPercent + 1;
}

double TowerData::BaseDmg() const {
    return DicStat.GetOr(eStat::ATK).ValueMain * DicStat.GetOr(eStat::TOWER_ATK).ValueMain;
}

// Flat attack values are summed first, then scaled by the tower's multiplier, the summed rates and
// the final multiplier. An attack of 100 with multiplier 1.5, rate 1.2 and final multiplier 1
// gives 180. An explosion scales that same result once more.
double TowerData::GetFinalDmg(eAttackType type) const {
    const StatController& player = *Facade::Player->StatModule.Controller;
    const eElement element = SpecTower()->attribute;

    double attack = DicStat.GetOr(eStat::ATK).ValueMain + player.Value(eStat::ATK) + GetElementalAtk(player, element) +
                    GetTowerBaseAtk(player);
    if (TowerType() == eTowerType::HERO) attack += player.Value(eStat::ATK_1001);

    const double towerAtk = DicStat.GetOr(eStat::TOWER_ATK).ValueMain;
    const double multiplier = towerAtk < kMinTowerAtk ? 1 : towerAtk;
    // Penalties that add up to more than 100 percent give zero damage, not negative damage.
    const double rate = std::max(
        0.0, player.Rate(eStat::ATK_RATE) + 1 + GetSkillDmgRate(player) + GetElementalDmgRate(player, element));
    const double impact = attack * multiplier * rate * StatHelper::GetFinalDmgMult(player, TowerType());
    if (type != eAttackType::EXPLOSION) return impact;

    return impact * StatHelper::GetExplosionMult(GetTowerAtkExplosion() + player.Value(eStat::ATK_EXPLOSION),
                                                 StatHelper::GetExplosionTowerPct(player, TowerType()));
}

double TowerData::GetElementalAtk(const StatController& controller, eElement element) {
    return controller.Value(StatHelper::GetElementAtkStat(element));
}

double TowerData::GetElementalDmgRate(const StatController& controller, eElement element) {
    return controller.Rate(StatHelper::GetElementDmgRateStat(element));
}

double TowerData::GetTowerBaseAtk(const StatController& controller) const {
    return controller.Value(StatHelper::GetBaseAtkStat(TowerType()));
}

double TowerData::GetSkillDmgRate(const StatController& controller) const {
    return controller.Value(StatHelper::GetSkillPctStat(TowerType())) * kPercent;
}

double TowerData::GetTowerAtkExplosion() const {
    return DicStat.GetOr(eStat::ATK_EXPLOSION).ValueMain;
}

// The table match comes first, because UpdateMetaData and CreateDic both need a record's spec row.
// The listener looks the part up through PDManager when it fires, so it holds no pointer to this
// object.
void PlayerTower::InitData() {
    MatchTowerTable();
    for (const auto& tower : Towers) {
        tower->UpdateMetaData();
        tower->OnLevelChanged.AddListener([] { PDManager::Data().Tower->UpdateStat(); });
    }
    CreateDic();
    UpdateStat();
}

void PlayerTower::MatchTowerTable() {
    const auto hasRecord = [](const TTower* spec) { return spec && spec->tower_type != eTowerType::HERO; };
    std::erase_if(Towers, [&](const auto& tower) { return !hasRecord(tower->SpecTower()); });

    for (const TTower& spec : Facade::Spec()->TTower().All()) {
        if (!hasRecord(&spec) || FindBy(Towers, &TowerData::Id, spec.id)) continue;
        // A tower without a record starts at level 1 with its card's default amount, which also
        // counts in AccAdd. One without a card item starts with none.
        TowerData& tower = *Towers.emplace_back(std::make_shared<TowerData>(spec.id));
        if (tower.SpecItem()) tower.Add(tower.SpecItem()->defaultAmount);
    }
}

void PlayerTower::CreateDic() {
    DicTower.clear();
    DicTowerByType.clear();
    // Both maps share the records of Towers. If two towers had the same type, the type map would
    // keep the later one.
    for (const auto& tower : Towers) DicTower[tower->Id] = DicTowerByType[tower->TowerType()] = tower;
}

std::shared_ptr<TowerData> PlayerTower::Get(int towerId) const {
    return FindShared(DicTower, towerId);
}

std::shared_ptr<TowerData> PlayerTower::Get(eTowerType type) const {
    return FindShared(DicTowerByType, type);
}

// The sum restarts at zero and takes just the current level's row of each unlocked tower: rows of
// 3 and 5 give 8, whatever the earlier levels held. A tower that unlocks later counts from the
// next call on.
void PlayerTower::UpdateStat() {
    AccCriDmgRate = 0;
    for (const auto& tower : Towers) {
        if (tower->IsUnlocked() && tower->SpecTowerLevel) AccCriDmgRate += tower->SpecTowerLevel->acc_cri_dmg;
    }
    const StatPublisher publisher("TOWER");
    if (AccCriDmgRate > 0) publisher.Add(eStat::CRI_DMG_RATE, {AccCriDmgRate});
}

}  // namespace game
