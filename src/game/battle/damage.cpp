#include "game/battle/damage.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/dome.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/spec_call.h"

namespace game {
namespace {

constexpr double kPercent = 0.01;
/// However wide the spread, a hit never loses more than this.
constexpr float kLowestSpreadPercent = -20.f;

double Boundary(eOption option) {
    return SpecCall::Option(option) * kPercent;
}

double EnemyBonusPercent(const Acter& unit, IDamageable& target, const Enemy& enemy) {
    double percent = enemy.IsBoss() ? unit.Item(eStat::BOSS_DMG_PCT) : 0;
    const double high = Boundary(eOption::HIGH_HP_BOUNDARY);
    if (high > 0 && target.Health() / enemy.MaxHealth() >= high) percent += unit.Item(eStat::HIGH_HP_ATK_PCT);
    if (enemy.BuffModule().DebuffTypeCount() > 0) percent += unit.Item(eStat::DEBUFF_TARGET_DMG_RATE);
    return percent;
}

/// Both "low health" bonuses are about the dome's health, not the target's.
double DomeBonusPercent(const Acter& unit) {
    const Ref<InGameManager> battle = InGameManager::Inst();
    const Ref<Dome> dome = battle ? battle->Dome() : nullptr;
    if (!dome || dome->MaxHealth() <= 0) return 0;

    const double left = dome->Health() / dome->MaxHealth();
    const auto bonusBelow = [&](eOption boundary, eStat stat) {
        const double limit = Boundary(boundary);
        return limit > 0 && left <= limit ? unit.Item(stat) : 0;
    };
    return bonusBelow(eOption::LOW_HP_BOUNDARY, eStat::LOW_HP_ATK_PCT) +
           bonusBelow(eOption::DOME_HP_BOUNDARY, eStat::DOME_LOW_HP_ATK_PCT);
}

}  // namespace

Damage::Damage(Ref<game::Acter> acter, Ref<MissileBase> missile, double damage, eAttackType attackType,
               double knockback, eElement element)
    : Acter(acter),
      Missile(missile),
      Knockback(knockback),
      _damageRate(damage),
      _attackType(attackType),
      _element(element) {}

double Damage::Value() {
    if (!_cachedValue) _cachedValue = Acter ? Compute() : _damageRate;
    return *_cachedValue;
}

void Damage::ResetCache() {
    _cachedValue.reset();
    IsCritical = false;
}

void Damage::ScaleDamageRate(double multiplier) {
    _damageRate *= multiplier;
    _cachedValue.reset();
}

void Damage::SetBonusDmgRate(double rate) {
    BonusDmgRate = rate;
    _cachedValue.reset();
}

void Damage::AddBuff(const BuffData& buff) {
    Buffs.push_back(buff);
}

double Damage::DebugGetAdditionalDmgPct() const {
    if (!Acter || !Target) return 0;
    const Ref<Enemy> enemy = Target->Entity();
    return ((enemy ? EnemyBonusPercent(*Acter, *Target, *enemy) : 0) + DomeBonusPercent(*Acter)) * kPercent;
}

double Damage::Compute() {
    const double base = Acter->GetDamage(_attackType, _element, DebugGetAdditionalDmgPct() + BonusDmgRate);
    const double critical = Acter->StatModule->GetCritMultiplier(IsCritical);
    const double proc = RollCriticalProc();
    const double dealt = base * _damageRate * critical * proc * RollSpread();
    return dealt + MaxHealthBonus(dealt);
}

double Damage::RollCriticalProc() {
    if (!Acter->RollPercent(eStat::CRI_PROC_CHANCE)) return 1;
    const double multiplier = Acter->Item(eStat::CRI_PROC_CHANCE, /*isMain=*/false);
    if (multiplier <= 0) return 1;
    IsCritical = true;
    return multiplier;
}

double Damage::RollSpread() const {
    const auto widest = static_cast<float>(Acter->Item(eStat::RANDOM_DMG_RATE));
    return widest > 0 ? 1 + engine::Engine::Random().Range(kLowestSpreadPercent, widest) * kPercent : 1;
}

double Damage::MaxHealthBonus(double dealt) const {
    const Ref<Enemy> enemy = Target ? Target->Entity() : nullptr;
    if (!enemy) return 0;

    const auto shareOf = [&](eStat stat) {
        if (!Acter->StatContains(stat)) return 0.0;
        const double bonus = enemy->MaxHealth() * Acter->GetStatRate(stat);
        const double cap = dealt * Acter->GetStatRate(stat, /*isMain=*/false);
        return cap > 0 ? std::min(bonus, cap) : bonus;
    };
    return (IsCritical ? shareOf(eStat::CRI_MAXHP_DMG_RATE) : 0) + shareOf(eStat::MAXHP_DMG_RATE);
}

}  // namespace game
