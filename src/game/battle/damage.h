// One hit on its way to a target: who dealt it and what it carries. Its value is rolled when a target first reads it,
// and again for the next target, so one record can strike many. A hit without a unit is worth its plain number.
#pragma once

#include <optional>
#include <vector>

#include "game/enemies/buffs/buff_data.h"
#include "game/gamedata/battle_enums.h"
#include "game/prelude.h"

namespace game {

class Acter;
class Enemy;
class IDamageable;
class MissileBase;

enum class eAttackType { IMPACT, EXPLOSION };

/// The style of a floating number.
QS_ENUM(eDamageTextType, NONE, NORMAL, CRITICAL, STATUS, HEAL_Enemy, HEAL_Dome, HIT);

/// Stands for "the element of the unit that deals the hit". It is not eElement::NONE.
inline constexpr eElement kOwnElement{};

class Damage {
public:
    /// `damage` is a factor on the unit's damage, or without a unit the damage itself.
    Damage(Ref<game::Acter> acter, Ref<MissileBase> missile, double damage,
           eAttackType attackType = eAttackType::IMPACT, double knockback = 0, eElement element = kOwnElement);

    double Value();
    /// A target calls this, and sets Target, before it reads the value.
    void ResetCache();
    void ScaleDamageRate(double multiplier);
    void SetBonusDmgRate(double rate);
    void AddBuff(const BuffData& buff);

    eElement Element() const { return _element; }
    double DebugDamageRate() const { return _damageRate; }
    eAttackType DebugAttackType() const { return _attackType; }
    /// What the state of the target and of the dome adds, as a fraction.
    double DebugGetAdditionalDmgPct() const;
    /// False where the value was last read from stats that give neither zone anything to add, so that the target's
    /// distance from the dome changes nothing. True before the value is read.
    bool ZoneMayCount() const { return _zoneMayCount; }

    Ref<game::Acter> Acter;
    Ref<MissileBase> Missile;
    std::vector<BuffData> Buffs;
    Ref<IDamageable> Target;
    /// The attacker, for hits on the dome.
    Ref<Enemy> SourceEnemy;
    double Knockback = 0;
    /// A fraction, added to the unit's percentages.
    double BonusDmgRate = 0;
    bool IsCritical = false;
    bool CanHitStealth = false;
    bool CanRevealStealth = false;
    bool IsBossAttack = false;
    bool IgnoreDomeDamageGuard = false;

private:
    double Compute();

    std::optional<double> _cachedValue;
    double _damageRate;
    eAttackType _attackType;
    eElement _element;
    bool _zoneMayCount = true;
};

/// The result of one hit.
struct DamageData {
    explicit DamageData(double amount = 0) : damage(amount) {}

    void SetDamage(double amount) { damage = amount; }
    void SetForceKill() { isForceKill = true; }

    double damage;
    eDamageTextType damageTextType = eDamageTextType::NORMAL;
    bool isForceKill = false;
};

}  // namespace game
