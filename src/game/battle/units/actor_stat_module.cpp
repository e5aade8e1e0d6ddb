/*
 * Turns a unit's stats into the numbers of a hit. Init fills the controller from the receipt,
 * GetHitStats condenses it into a kept snapshot for each element, and GetFinalDmg multiplies that
 * snapshot with what is read fresh from the battle. The critical and the zone multiplier are not
 * part of GetFinalDmg. Several formulas exist twice, once reading the controller directly and once
 * reading a snapshot, so a change to one form has to be made in the other too.
 */
#include "game/battle/units/actor_stat_module.h"

#include <algorithm>
#include <utility>

#include "base/math.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/units/character.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_data_manager.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_tower.h"

namespace game {
namespace {

constexpr std::string_view kTowerKey = "tower";
constexpr double kPercent = 0.01;
// Two attack for each level, so level 12 gives 24, and the cap of 60 is reached at level 30.
constexpr int kAttackPerUserLevel = 2;
constexpr int kMaxAttackFromUserLevel = 60;
/// A smaller attack factor counts as none given.
constexpr double kLeastTowerAtk = 0.0001;
constexpr float kOpeningSeconds = 120.f;

}  // namespace

QS_COMPONENT(ActorStatModule);

// The base call comes first because it takes over the argument; everything below reads the member
// Receipt instead.
void ActorStatModule::Init(TowerReceiptPtr receipt) {
    ActorModuleBase::Init(std::move(receipt));
    _character = GetComponentInParent<Character>();

    // With the player's model as a parent, the unit's lookups take in the player's stats. Without
    // a player model the unit stands on its own.
    StatModel::Parents parents;
    if (Receipt->hasPlayerModel()) parents.push_back(Receipt->playerModel->StatModule.VolatileController->StatModel());
    Controller.Init(std::move(parents));

    const auto addAll = [this](const auto& stats) {
        for (const auto& [stat, value] : stats) Controller.AddStat(stat, value.ValueMain, value.ValueSub, kTowerKey);
    };
    // The record already holds the row's stats, so a placed tower has them twice. The tables are tuned to that.
    if (Receipt->hasTowerData()) addAll(Receipt->towerData->DicStat);
    addAll(Receipt->specTower->towerStats);
    // The kept entries hold a bare model pointer, which a later model could share by chance along
    // with its stamp. Dropping them here keeps numbers from an earlier life out of this one.
    ForgetHitStats();
}

// From here on the unit's type and element read as NONE and GetFinalDmg gives 0, until the next
// Init.
void ActorStatModule::Clear() {
    ActorModuleBase::Clear();
    _character = {};
    Controller.Clear();
    ForgetHitStats();
}

eTowerType ActorStatModule::TowerType() const {
    return Receipt ? Receipt->specTower->tower_type : eTowerType::NONE;
}

eElement ActorStatModule::OwnElement() const {
    return Receipt ? Receipt->specTower->attribute : eElement::NONE;
}

// The own element is resolved first, so asking for it by name or through kOwnElement shares one
// entry. Elements whose numbers are equal modulo the array's size share a slot and displace each
// other, so a reference from an earlier call may change its content.
const ActorStatModule::HitStats& ActorStatModule::GetHitStats(eElement element) const {
    if (element == kOwnElement) element = OwnElement();
    KeptHitStats& kept = _hitStats[static_cast<std::size_t>(element) % _hitStats.size()];
    const StatModel* model = Controller.StatModel().get();
    const uint64_t stamp = Controller.Stamp();
    const uint64_t options = Facade::Spec()->OptionsStamp();
    // The element is compared as well because a slot can hold another one's numbers. The stamps
    // were read before the fill, so a change during it leaves an older stamp behind and causes
    // another fill.
    if (kept.model != model || kept.stamp != stamp || kept.options != options || kept.stats.element != element) {
        FillHitStats(kept.stats, element);
        kept.model = model;
        kept.stamp = stamp;
        kept.options = options;
    }
    return kept.stats;
}

// Clearing the pointer is enough, since it then differs from that of any real model and forces a
// refill.
void ActorStatModule::ForgetHitStats() {
    for (KeptHitStats& kept : _hitStats) kept.model = nullptr;
}

// Only values covered by the model, its stamp or the options' stamp may be stored here. Anything
// else, such as the clock, a battle count or the charge mode, would go stale unnoticed.
void ActorStatModule::FillHitStats(HitStats& stats, eElement element) const {
    stats.element = element;
    stats.explosionFactor = GetExplosionDmgRate();

    double attack = Controller.Value(eStat::ATK) + GetElementalAtk(element) + GetTowerBaseAtk();
    if (TowerType() == eTowerType::HERO) attack += Controller.Value(eStat::ATK_1001);
    stats.attack = attack;
    // Kept apart from the attack sum because the player's level is read at each hit; no stamp here
    // tells of a new level.
    stats.levelUpAtk = {Controller.Contains(eStat::ATK_LEVELUP_ADD), Controller.Value(eStat::ATK_LEVELUP_ADD)};
    stats.towerAtk = GetTowerAtk();

    // The additional percentage, the opening bonus, the battle's counts and the base of 1 are
    // added for each hit in GetFinalDmg.
    stats.ownRates = Controller.Rate(eStat::ATK_RATE) + GetSkillDmgRate() + GetElementalDmgRate(element);
    stats.first2MinRate = Controller.Rate(eStat::FIRST2MIN_DMG_RATE);
    const auto rates = [this](eStat stat) {
        return HeldStat{Controller.Contains(stat), Controller.Rate(stat), Controller.RateSub(stat)};
    };
    stats.perTurret = rates(eStat::PER_TURRET_DMG_RATE);
    stats.cardSelect = rates(eStat::CARD_SELECT_DMG_RATE);
    stats.nearFortress = rates(eStat::NEAR_FORTRESS_DMG_RATE);
    stats.finalMult = GetFinalDmgMultiplier();

    stats.crit = {Controller.Rate(eStat::CRI_RATE), Controller.Rate(eStat::CRI_DMG_RATE)};
    // It starts as not held, so the charge bonus stays off for any type but the hero, whatever its
    // rate says.
    stats.chargeCrit = {false, Controller.Rate(eStat::CHARGE_CRIT_RATE_1001)};
    if (TowerType() == eTowerType::HERO) {
        stats.crit.chance += Controller.Rate(eStat::CRIT_RATE_1001);
        stats.crit.damage += Controller.Rate(eStat::CRIT_DMG_RATE_1001);
        stats.chargeCrit.contains = Controller.Contains(eStat::T_1001_APPLY_CHARGE_MODE);
    } else if (TowerType() == eTowerType::TOWER1) {
        stats.crit.chance += Controller.Rate(eStat::T_1002_CRIT_RATE);
    }

    // Read with Value rather than Rate, so the chance stays in percent, unlike the rates around
    // it.
    stats.critProc = {Controller.Contains(eStat::CRI_PROC_CHANCE), Controller.Value(eStat::CRI_PROC_CHANCE),
                      Controller.ValueSub(eStat::CRI_PROC_CHANCE)};
    stats.spreadWidest = static_cast<float>(Controller.Value(eStat::RANDOM_DMG_RATE));
    stats.critMaxHp = rates(eStat::CRI_MAXHP_DMG_RATE);
    stats.maxHp = rates(eStat::MAXHP_DMG_RATE);
    stats.bossPct = Controller.Value(eStat::BOSS_DMG_PCT);
    stats.debuffTargetPct = Controller.Value(eStat::DEBUFF_TARGET_DMG_RATE);
    // One flag serves both walks. The exchange reads it and resets it, or a close modifier would
    // also mark the far zone. Only the presence is kept, as which modifiers apply depends on the
    // distance of each hit.
    bool any = false;
    const auto seen = [&any](const StatModifier&) { any = true; };
    Controller.ForEachModifier(eStat::ZONE_CLOSE_DMG_RATE, seen);
    stats.closeZone.hasModifiers = std::exchange(any, false);
    Controller.ForEachModifier(eStat::ZONE_FAR_DMG_RATE, seen);
    stats.farZone.hasModifiers = any;

    // Only the boundary is scaled, so an option of 70 becomes 0.7 while the bonus stays in
    // percent.
    const auto healthBonus = [this](eOption boundary, eStat stat) {
        return HealthBonus{SpecCall::Option(boundary) * kPercent, Controller.Value(stat)};
    };
    stats.highHp = healthBonus(eOption::HIGH_HP_BOUNDARY, eStat::HIGH_HP_ATK_PCT);
    stats.lowHp = healthBonus(eOption::LOW_HP_BOUNDARY, eStat::LOW_HP_ATK_PCT);
    stats.domeLowHp = healthBonus(eOption::DOME_HP_BOUNDARY, eStat::DOME_LOW_HP_ATK_PCT);
    // The zone boundaries are not scaled to fractions, because they are compared with a distance
    // that is itself in percent.
    stats.closeZone.boundary = static_cast<float>(SpecCall::Option(eOption::ZONE_CLOSE_BOUNDARY));
    stats.closeZone.mult = SpecCall::Option(eOption::ZONE_CLOSE_MULT);
    stats.farZone.boundary = static_cast<float>(SpecCall::Option(eOption::ZONE_FAR_BOUNDARY));
    stats.farZone.mult = SpecCall::Option(eOption::ZONE_FAR_MULT);
}

double ActorStatModule::GetFinalDmg(eAttackType type, eElement element, double additionalDmgPct) const {
    if (!Receipt) return 0;
    return GetFinalDmg(GetHitStats(element), type, additionalDmgPct);
}

// The layers as GetLayer1 and GetLayer2 give them, with the unit's stats read from the kept ones.
double ActorStatModule::GetFinalDmg(const HitStats& stats, eAttackType type, double additionalDmgPct) const {
    double attack = stats.attack;
    // At level 40 the level's part is min(80, 60) = 60, added to the stat's own value. A unit that
    // does not hold the stat gets neither.
    if (stats.levelUpAtk.contains) {
        attack += stats.levelUpAtk.value +
                  std::min(kAttackPerUserLevel * PDManager::Data().Info->UserLevel, kMaxAttackFromUserLevel);
    }
    const double layer1 = attack * stats.towerAtk;

    // May be null outside a battle. Then the opening and context bonuses are 0 and the last layer
    // is 1.
    const Ref<InGameManager> battle = InGameManager::Inst();
    const double first2Min = stats.first2MinRate > 0 && battle && battle->BattleElapsedGameSeconds() < kOpeningSeconds
                                 ? stats.first2MinRate
                                 : 0;
    // Percentages add up before they multiply: 0.5 own, 0.2 additional and 0.3 opening give 2. The
    // floor stops penalties beyond -100 % from turning damage negative.
    const double layer2 =
        std::max(0.0, stats.ownRates + additionalDmgPct + first2Min + GetA1ContextDmgRate(stats, battle) + 1);
    const double layer4 = battle ? battle->GetAtkMultiplier() : 1;
    const double typeFactor = type == eAttackType::EXPLOSION ? stats.explosionFactor : 1;
    // With attack 100, tower factor 1.5, second layer 2, final 1.2 and battle 1, a hit does 360;
    // an explosion factor of 1.5 makes it 540.
    return typeFactor * (layer1 * layer2 * stats.finalMult * layer4);
}

double ActorStatModule::GetLayer1Damage() const {
    return Receipt ? GetLayer1(OwnElement()) : 0;
}

// Reads the controller anew on each call, without touching the kept stats. Its sum has to match
// the attack in FillHitStats plus the level bonus in GetFinalDmg.
double ActorStatModule::GetLayer1(eElement element) const {
    double attack = Controller.Value(eStat::ATK) + GetElementalAtk(element) + GetTowerBaseAtk();
    if (TowerType() == eTowerType::HERO) attack += Controller.Value(eStat::ATK_1001);
    if (Controller.Contains(eStat::ATK_LEVELUP_ADD)) {
        attack += Controller.Value(eStat::ATK_LEVELUP_ADD) +
                  std::min(kAttackPerUserLevel * PDManager::Data().Info->UserLevel, kMaxAttackFromUserLevel);
    }
    return attack * GetTowerAtk();
}

double ActorStatModule::GetLayer2(eElement element, double additionalDmgPct) const {
    return std::max(0.0, Controller.Rate(eStat::ATK_RATE) + GetSkillDmgRate() + GetElementalDmgRate(element) +
                             additionalDmgPct + GetFirst2MinDmgRate() + GetA1ContextDmgRate() + 1);
}

double ActorStatModule::GetLayer4() {
    const Ref<InGameManager> battle = InGameManager::Inst();
    return battle ? battle->GetAtkMultiplier() : 1;
}

double ActorStatModule::GetElementalAtk(eElement element) const {
    return Controller.Value(StatHelper::GetElementAtkStat(element));
}

double ActorStatModule::GetTowerBaseAtk() const {
    return Controller.Value(StatHelper::GetBaseAtkStat(TowerType()));
}

// A factor of zero or below also becomes 1, so a unit without a usable tower factor keeps its flat
// attack instead of losing all damage.
double ActorStatModule::GetTowerAtk() const {
    const double factor = Controller.Value(eStat::TOWER_ATK);
    return factor < kLeastTowerAtk ? 1 : factor;
}

double ActorStatModule::GetSkillDmgPercent() const {
    return Controller.Value(StatHelper::GetSkillPctStat(TowerType()));
}

double ActorStatModule::GetSkillDmgRate() const {
    return GetSkillDmgPercent() * kPercent;
}

double ActorStatModule::GetElementalDmgRate(eElement element) const {
    return Controller.Rate(StatHelper::GetElementDmgRateStat(element));
}

double ActorStatModule::GetAttackTypeFactor(eAttackType type) const {
    return type == eAttackType::EXPLOSION ? GetExplosionDmgRate() : 1;
}

// The comparison is strict, so the bonus ends once 120 seconds have elapsed.
double ActorStatModule::GetFirst2MinDmgRate() const {
    const double rate = Controller.Rate(eStat::FIRST2MIN_DMG_RATE);
    const Ref<InGameManager> battle = InGameManager::Inst();
    return rate > 0 && battle && battle->BattleElapsedGameSeconds() < kOpeningSeconds ? rate : 0;
}

double ActorStatModule::GetA1ContextDmgRate() const {
    const Ref<InGameManager> battle = InGameManager::Inst();
    if (!battle) return 0;

    double rate = 0;
    if (Controller.Contains(eStat::PER_TURRET_DMG_RATE)) {
        rate += Controller.Rate(eStat::PER_TURRET_DMG_RATE) * battle->TurretCount();
    }
    if (Controller.Contains(eStat::CARD_SELECT_DMG_RATE)) {
        // The main rate counts from the start and the sub rate once per card: 0.1 with a sub of
        // 0.05 and three cards gives 0.25.
        rate += Controller.Rate(eStat::CARD_SELECT_DMG_RATE) +
                Controller.RateSub(eStat::CARD_SELECT_DMG_RATE) * battle->SelectedCardCount();
    }
    if (Controller.Contains(eStat::NEAR_FORTRESS_DMG_RATE)) {
        rate += Controller.Rate(eStat::NEAR_FORTRESS_DMG_RATE) * battle->NearFortressEnemyCount();
    }
    return rate;
}

// The caller passes the battle it has already fetched, so one hit works with a single instance
// throughout.
double ActorStatModule::GetA1ContextDmgRate(const HitStats& stats, const Ref<InGameManager>& battle) {
    if (!battle) return 0;

    double rate = 0;
    if (stats.perTurret.contains) rate += stats.perTurret.value * battle->TurretCount();
    if (stats.cardSelect.contains) rate += stats.cardSelect.value + stats.cardSelect.sub * battle->SelectedCardCount();
    if (stats.nearFortress.contains) rate += stats.nearFortress.value * battle->NearFortressEnemyCount();
    return rate;
}

double ActorStatModule::GetFinalDmgMultiplier() const {
    return StatHelper::GetFinalDmgMult(Controller, TowerType());
}

double ActorStatModule::GetExplosionDmgRate() const {
    return StatHelper::GetExplosionMult(Controller.Value(eStat::ATK_EXPLOSION),
                                        StatHelper::GetExplosionTowerPct(Controller, TowerType()));
}

ActorStatModule::CritRates ActorStatModule::ComputeCritRates() const {
    CritRates rates{Controller.Rate(eStat::CRI_RATE), Controller.Rate(eStat::CRI_DMG_RATE)};
    if (TowerType() == eTowerType::HERO) {
        rates.chance += Controller.Rate(eStat::CRIT_RATE_1001);
        rates.damage += Controller.Rate(eStat::CRIT_DMG_RATE_1001);
        // Needs all three: a character above the unit, its charge mode at this moment, and the
        // stat that lets the mode count.
        if (_character && _character->IsChargeMode() && Controller.Contains(eStat::T_1001_APPLY_CHARGE_MODE)) {
            rates.chance += Controller.Rate(eStat::CHARGE_CRIT_RATE_1001);
        }
    } else if (TowerType() == eTowerType::TOWER1) {
        rates.chance += Controller.Rate(eStat::T_1002_CRIT_RATE);
    }
    return rates;
}

// Draws a random number on each call, even at a chance of 0, so calling it twice for one hit may
// give two different answers. A critical damage rate of 0.5 gives 1.5.
double ActorStatModule::GetCritMultiplier(bool& isCritical) const {
    const CritRates rates = ComputeCritRates();
    isCritical = rates.chance > engine::Engine::Random().Value();
    return isCritical ? 1 + rates.damage : 1;
}

ActorStatModule::CritRates ActorStatModule::CritRatesOf(const HitStats& stats) const {
    // A copy, because the charge bonus holds only for the moment and must not build up in the kept
    // stats.
    CritRates rates = stats.crit;
    if (stats.chargeCrit.contains && _character && _character->IsChargeMode()) rates.chance += stats.chargeCrit.value;
    return rates;
}

double ActorStatModule::GetCritMultiplier(const HitStats& stats, bool& isCritical) const {
    const CritRates rates = CritRatesOf(stats);
    isCritical = rates.chance > engine::Engine::Random().Value();
    return isCritical ? 1 + rates.damage : 1;
}

double ActorStatModule::GetZoneDmgMultiplier(float distance) {
    // Any element would do, since the zone values do not depend on it.
    return GetZoneDmgMultiplier(GetHitStats(kOwnElement), distance);
}

double ActorStatModule::GetZoneDmgMultiplier(const HitStats& stats, float distance) const {
    double percent = 0;
    // Each modifier brings its own boundary, as its sub value.
    const auto addModifiers = [&](eStat stat, auto isInZone) {
        // The flags come from the snapshot but the modifiers from the live controller, so a
        // snapshot should be used while it is still current.
        Controller.ForEachModifier(stat, [&](const StatModifier& modifier) {
            if (isInZone(modifier.ValueSub())) percent += modifier.Value();
        });
    };
    // A boundary of 0 or less switches its zone off. Both tests include the boundary itself.
    const auto isWithin = [distance](double boundary) { return boundary > 0 && distance <= boundary; };
    const auto isBeyond = [distance](double boundary) { return boundary > 0 && distance >= boundary; };
    if (stats.closeZone.hasModifiers) addModifiers(eStat::ZONE_CLOSE_DMG_RATE, isWithin);
    if (stats.farZone.hasModifiers) addModifiers(eStat::ZONE_FAR_DMG_RATE, isBeyond);

    // The table's zones exclude each other and the close one wins where they overlap, whereas the
    // unit's own modifiers from both sides can add up. At distance 25, a modifier of 20 within 30
    // and a table bonus of 10 within 40 give 1.3.
    if (isWithin(stats.closeZone.boundary)) {
        percent += stats.closeZone.mult;
    } else if (isBeyond(stats.farZone.boundary)) {
        percent += stats.farZone.mult;
    }
    return 1 + percent * kPercent;
}

}  // namespace game
