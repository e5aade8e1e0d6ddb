// An enemy's attack on the dome: its cooldown, the moment at which it lands, and what it is worth.

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/battle/damage.h"
#include "game/battle/stats/stat_id.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_module_view.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

constexpr std::string_view kAttackEvent = "Attack";

}  // namespace

float Enemy::GetCurrentAttackDelay() const {
    return _spec->attack_delay;
}

void Enemy::UpdateAttackRangeState(bool isInRange) {
    // The short circuit leaves the flag alone until the first arrival, which sets the full delay.
    // Leaving and coming back keeps whatever wait is left.
    if (isInRange && !std::exchange(_attackCooldownInitialized, true)) _attackCooldown = _spec->attack_delay;
    _wasInAttackRange = isInRange;
}

void Enemy::CheckCoolTime() {
    // The buff rate speeds the countdown rather than shortening the delay: at 0.5 a delay of 3 is
    // over in 2 seconds. At -1 or below the countdown stands still, but never runs backwards.
    if (_attackCooldown > 0) _attackCooldown -= Time::DeltaTime() * std::max(0.0, 1 + BuffRate(eStat::ATK_DELAY));
    if (!IsAttackPlaying()) return;
    _attackAnimTimer -= Time::DeltaTime();
    // Reached only in the frame in which the clip runs out, so an attack whose event has not come
    // still lands.
    if (!IsAttackPlaying()) ReleasePendingAttack();
}

void Enemy::Attack() {
    if (IsAttackReady()) {
        _view.Play(ePlayAni::Attack_Normal);
        WindUpAttack(base::EnumName(ePlayAni::Attack_Normal));
    } else if (!IsAttackPlaying()) {
        _view.PlayAttackIdle();
    }
}

void Enemy::WindUpAttack(std::string_view clip) {
    RestartAttackCooldown();
    const Ref<engine::Animator> animator = _view.GetAnimator();
    _attackAnimTimer = animator ? animator->ClipLength(clip) : 0.f;
    // Set before the release below, which does nothing without it.
    _pendingDomeAttack = true;
    // Without an animator the timer is 0, so the first test already decides and the null animator
    // is not asked.
    if (!IsAttackPlaying() || !animator->Raises(kAttackEvent, clip)) ReleasePendingAttack();
}

void Enemy::OnAnimEvent(const std::string& key) {
    if (key == kAttackEvent) ReleasePendingAttack();
}

void Enemy::ReleasePendingAttack() {
    // The flag falls before the attack lands, so the clip's event and its end together land it
    // once. An enemy that died during the wind-up loses the attack.
    if (std::exchange(_pendingDomeAttack, false) && !IsDead()) ReleaseAttack();
}

void Enemy::DealDomeDamage() {
    if (const Ref<IDamageable> dome = Battlefield::DomeTarget()) {
        dome->Hit(BuildDomeAttackDamage(_spec->attack, eAttackType::IMPACT, 0), Position());
    }
}

void Enemy::Crash(float attackFactor, bool ignoresDomeGuard) {
    const Ref<IDamageable> dome = Battlefield::DomeTarget();
    if (!dome) return;
    // Only the row's attack is scaled here; growth and buffs follow in GetEffectiveAttackValue. An
    // attack of 40 at a factor of 0.5 goes in as 20, and a stage multiplier of 1.5 makes it 30.
    Damage damage = BuildDomeAttackDamage(static_cast<float>(_spec->attack) * attackFactor, eAttackType::IMPACT, 0);
    damage.IgnoreDomeDamageGuard = ignoresDomeGuard;
    dome->Hit(damage, Position());
    // The dome may have struck back and killed it, or have fallen and ended the battle.
    if (!IsDead() && _receipt) Death(damage);
}

double Enemy::GetAtkRateMult() const {
    return std::max(0.0, 1 + BuffRate(eStat::ATK_RATE));
}

double Enemy::GetEffectiveAttackValue(double baseAtk) const {
    // A base of 0 stays 0; only a negative one selects the row's attack.
    return (baseAtk < 0 ? _spec->attack : baseAtk) * _stageAtkMultiplier * GetAtkRateMult();
}

Damage Enemy::BuildDomeAttackDamage(double baseAtk, eAttackType attackType, double knockback) {
    Damage damage({}, {}, GetEffectiveAttackValue(baseAtk), attackType, knockback);
    damage.IsBossAttack = IsBoss();
    damage.SourceEnemy = this;
    return damage;
}

}  // namespace game
