#include "game/battle/units/actor_stat_module.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/units/character.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_tower.h"

namespace game {
namespace {

constexpr std::string_view kTowerKey = "tower";
constexpr double kPercent = 0.01;
constexpr int kAttackPerUserLevel = 2;
constexpr int kMaxAttackFromUserLevel = 60;
/// A smaller attack factor counts as none given.
constexpr double kLeastTowerAtk = 0.0001;
constexpr float kOpeningSeconds = 120.f;

}  // namespace

QS_COMPONENT(ActorStatModule);

void ActorStatModule::Init(TowerReceiptPtr receipt) {
    ActorModuleBase::Init(std::move(receipt));
    _character = GetComponentInParent<Character>();

    StatModel::Parents parents;
    if (Receipt->hasPlayerModel()) parents.push_back(Receipt->playerModel->StatModule.VolatileController->StatModel());
    Controller.Init(std::move(parents));

    const auto addAll = [this](const auto& stats) {
        for (const auto& [stat, value] : stats) Controller.AddStat(stat, value.ValueMain, value.ValueSub, kTowerKey);
    };
    // The record already holds the row's stats, so a placed tower has them twice. The tables are tuned to that.
    if (Receipt->hasTowerData()) addAll(Receipt->towerData->DicStat);
    addAll(Receipt->specTower->towerStats);
}

void ActorStatModule::Clear() {
    ActorModuleBase::Clear();
    _character = {};
    Controller.Clear();
}

eTowerType ActorStatModule::TowerType() const {
    return Receipt ? Receipt->specTower->tower_type : eTowerType::NONE;
}

eElement ActorStatModule::OwnElement() const {
    return Receipt ? Receipt->specTower->attribute : eElement::NONE;
}

double ActorStatModule::GetFinalDmg(eAttackType type, eElement element, double additionalDmgPct) const {
    if (!Receipt) return 0;
    if (element == kOwnElement) element = OwnElement();
    return GetAttackTypeFactor(type) *
           (GetLayer1(element) * GetLayer2(element, additionalDmgPct) * GetFinalDmgMultiplier() * GetLayer4());
}

double ActorStatModule::GetLayer1Damage() const {
    return Receipt ? GetLayer1(OwnElement()) : 0;
}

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
        rate += Controller.Rate(eStat::CARD_SELECT_DMG_RATE) +
                Controller.RateSub(eStat::CARD_SELECT_DMG_RATE) * battle->SelectedCardCount();
    }
    if (Controller.Contains(eStat::NEAR_FORTRESS_DMG_RATE)) {
        rate += Controller.Rate(eStat::NEAR_FORTRESS_DMG_RATE) * battle->NearFortressEnemyCount();
    }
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
        if (_character && _character->IsChargeMode() && Controller.Contains(eStat::T_1001_APPLY_CHARGE_MODE)) {
            rates.chance += Controller.Rate(eStat::CHARGE_CRIT_RATE_1001);
        }
    } else if (TowerType() == eTowerType::TOWER1) {
        rates.chance += Controller.Rate(eStat::T_1002_CRIT_RATE);
    }
    return rates;
}

double ActorStatModule::GetCritMultiplier(bool& isCritical) const {
    const CritRates rates = ComputeCritRates();
    isCritical = rates.chance > engine::Engine::Random().Value();
    return isCritical ? 1 + rates.damage : 1;
}

double ActorStatModule::GetZoneDmgMultiplier(float distance) {
    double percent = 0;
    // Each modifier brings its own boundary, as its sub value.
    const auto addModifiers = [&](eStat stat, auto isInZone) {
        Controller.ForEachModifier(stat, [&](const StatModifier& modifier) {
            if (isInZone(modifier.ValueSub())) percent += modifier.Value();
        });
    };
    const auto isWithin = [distance](double boundary) { return boundary > 0 && distance <= boundary; };
    const auto isBeyond = [distance](double boundary) { return boundary > 0 && distance >= boundary; };
    addModifiers(eStat::ZONE_CLOSE_DMG_RATE, isWithin);
    addModifiers(eStat::ZONE_FAR_DMG_RATE, isBeyond);

    if (isWithin(static_cast<float>(SpecCall::Option(eOption::ZONE_CLOSE_BOUNDARY)))) {
        percent += SpecCall::Option(eOption::ZONE_CLOSE_MULT);
    } else if (isBeyond(static_cast<float>(SpecCall::Option(eOption::ZONE_FAR_BOUNDARY)))) {
        percent += SpecCall::Option(eOption::ZONE_FAR_MULT);
    }
    return 1 + percent * kPercent;
}

}  // namespace game
