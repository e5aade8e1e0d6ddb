/*
 * Works out what one hit is worth from the unit's stats, the target, the dome and random rolls.
 * The first read of Value runs Compute and keeps the result, so repeated reads agree on one roll,
 * until ResetCache or a change of rate discards it. Target has to be set before that first read,
 * because a kept value does not notice a new target.
 */
#include "game/battle/damage.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/dome.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"

namespace game {
namespace {

constexpr double kPercent = 0.01;
/// However wide the spread, a hit never loses more than this.
constexpr float kLowestSpreadPercent = -20.f;

using HitStats = ActorStatModule::HitStats;

// A bonus of nothing adds nothing, so the target's state and the dome's are read only for a bonus that the unit has.

double EnemyBonusPercent(const HitStats& stats, IDamageable& target, const Enemy& enemy) {
    double percent = enemy.IsBoss() ? stats.bossPct : 0;
    const double high = stats.highHp.boundary;
    // The boundary is a fraction of maximum health: with 0.8, a target at 90 of 100 gets the
    // bonus. Bonuses add up, so 20 for a boss and 15 here make 35 percent.
    if (stats.highHp.pct != 0 && high > 0 && target.Health() / enemy.MaxHealth() >= high) percent += stats.highHp.pct;
    if (stats.debuffTargetPct != 0 && enemy.BuffModule().DebuffTypeCount() > 0) percent += stats.debuffTargetPct;
    return percent;
}

/// Both "low health" bonuses are about the dome's health, not the target's.
double DomeBonusPercent(const HitStats& stats) {
    if (stats.lowHp.pct == 0 && stats.domeLowHp.pct == 0) return 0;
    const Ref<InGameManager> battle = InGameManager::Inst();
    const Ref<Dome> dome = battle ? battle->Dome() : nullptr;
    // Also keeps the division below from having a zero divisor.
    if (!dome || dome->MaxHealth() <= 0) return 0;

    const double left = dome->Health() / dome->MaxHealth();
    const auto bonusBelow = [&](const ActorStatModule::HealthBonus& bonus) {
        // The boundary itself counts: with 0.3, a dome at exactly 30 of 100 gives the bonus. A
        // boundary of zero turns it off.
        return bonus.boundary > 0 && left <= bonus.boundary ? bonus.pct : 0;
    };
    return bonusBelow(stats.lowHp) + bonusBelow(stats.domeLowHp);
}

double AdditionalDmgPct(const HitStats& stats, IDamageable& target) {
    const bool anyForEnemies = stats.bossPct != 0 || stats.highHp.pct != 0 || stats.debuffTargetPct != 0;
    const Ref<Enemy> enemy = anyForEnemies ? target.Entity() : nullptr;
    // A target that is no enemy still gets the dome's part. Percentages become a fraction here: 20
    // and 10 make 0.3.
    return ((enemy ? EnemyBonusPercent(stats, target, *enemy) : 0) + DomeBonusPercent(stats)) * kPercent;
}

double RollCriticalProc(const HitStats& stats, bool& isCritical) {
    if (!stats.critProc.contains ||
        engine::Engine::Random().Range(0, 100) >= base::SaturateCast<int>(stats.critProc.value))
        return 1;
    const double multiplier = stats.critProc.sub;
    // Without a positive multiplier the proc counts as failed, since multiplying by zero would
    // wipe out the hit.
    if (multiplier <= 0) return 1;
    isCritical = true;
    return multiplier;
}

double RollSpread(const HitStats& stats) {
    const float widest = stats.spreadWidest;
    // The lower end is fixed and only the upper one varies: a widest of 5 gives a factor between
    // 0.8 and 1.05.
    return widest > 0 ? 1 + engine::Engine::Random().Range(kLowestSpreadPercent, widest) * kPercent : 1;
}

double MaxHealthBonus(const HitStats& stats, const Damage& damage, double dealt) {
    if (!stats.critMaxHp.contains && !stats.maxHp.contains) return 0;
    const Ref<Enemy> enemy = damage.Target ? damage.Target->Entity() : nullptr;
    if (!enemy) return 0;

    const auto shareOf = [&](const ActorStatModule::HeldStat& share) {
        if (!share.contains) return 0.0;
        const double bonus = enemy->MaxHealth() * share.value;
        const double cap = dealt * share.sub;
        // With 1000 maximum health and a share of 0.05 the bonus is 50; a hit of 20 with a sub of
        // 2 caps it at 40. A cap of zero or less means no cap.
        return cap > 0 ? std::min(bonus, cap) : bonus;
    };
    return (damage.IsCritical ? shareOf(stats.critMaxHp) : 0) + shareOf(stats.maxHp);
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
    // RollCriticalProc sets this to true but does not clear it, so a critical on one target would
    // otherwise carry over to the next.
    IsCritical = false;
    _zoneMayCount = true;
}

void Damage::ScaleDamageRate(double multiplier) {
    // Calls multiply up: 0.5 twice leaves a quarter. SetBonusDmgRate, by contrast, replaces the
    // former value.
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
    return AdditionalDmgPct(Acter->StatModule->GetHitStats(_element), *Target);
}

// The unit's side of the hit is read from its kept stats; the target's side, the rolls and the battle anew.
double Damage::Compute() {
    const ActorStatModule& unit = *Acter->StatModule;
    const HitStats& stats = unit.GetHitStats(_element);
    _zoneMayCount = stats.closeZone.hasModifiers || stats.farZone.hasModifiers || stats.closeZone.mult != 0 ||
                    stats.farZone.mult != 0;
    const double additional = (Target ? AdditionalDmgPct(stats, *Target) : 0) + BonusDmgRate;
    // Without a Receipt the product below is zero, and just the share of maximum health can
    // remain.
    const double base = unit.Receipt ? unit.GetFinalDmg(stats, _attackType, additional) : 0;
    const double critical = unit.GetCritMultiplier(stats, IsCritical);
    const double proc = RollCriticalProc(stats, IsCritical);
    // For example, 100 base, a rate of 1.5, a critical of 2, no proc and a spread of 0.9 make 270.
    // The health bonus comes last because it needs this amount and the final IsCritical.
    const double dealt = base * _damageRate * critical * proc * RollSpread(stats);
    return dealt + MaxHealthBonus(stats, *this, dealt);
}

}  // namespace game
