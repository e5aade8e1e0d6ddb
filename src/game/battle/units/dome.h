// The player's base: what the enemies attack, and whose fall loses the battle. A hit passes its reductions, its
// immunities and the shields on the HUD's bar before it costs health. What it does back is in DomeSkills.
#pragma once

#include "engine/async/task.h"
#include "game/battle/units/acter.h"
#include "game/enemies/damageable.h"

namespace engine {
class CircleCollider;
}

namespace game {

class DomeSkills;
class DomeSkinView;

/// The top of a circle above a world x; its centre's height where the circle does not reach.
float RimHeight(Vec2 centre, float radius, float x);

class Dome final : public Acter, public IDamageable {
public:
    /// Less health than this is a destroyed dome.
    static constexpr double DEATH_THRESHOLD = 1.0;

    void Bind(engine::Binder& binder) override;
    void Init(TowerReceiptPtr receipt) override;

    double Health() const override { return _health; }
    void SetHealth(double health) override { _health = health; }
    Ref<Enemy> Entity() override { return {}; }
    /// May strike back, and so kill the attacker, inside the call.
    void Hit(Damage& damage, Vec2 hitPoint) override;
    double GetDmgReduction(Damage& damage) const;
    /// Returns the health gained.
    double Heal(double amount);

    double MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(double health) { _maxHealth = health; }
    bool IsAlive() const { return _health >= DEATH_THRESHOLD; }
    int HpPercent() const;
    int DamageImmuneRemain() const { return _damageImmuneCount; }
    bool IsInvincibleActive() const;

    Ref<Node> ZoneRefPoint() const { return _zoneRefPoint; }
    float DomeRadius() const;
    Vec2 DomeCenter() const;

    void OnBattleStart();
    void OnEnemyKilled();
    void OnBossKilled();
    void OnLevelUp();
    /// Loses the battle.
    void EndDeathAnimation();

private:
    enum class eDomeImmuneKind { None, Invincible, Guard };

    void Tick() override;
    void MissileFire() override {}

    eDomeImmuneKind RollBlock(const Damage& damage);
    eDomeImmuneKind GetFortressImmuneKind(bool ignoreGuard);
    void CounterMelee(const Damage& damage) const;
    void TakeDamage(double amount, Vec2 hitPoint);
    void TryTriggerLowHpImmune();
    void ShowImpact(Vec2 hitPoint) const;
    void Flinch();
    void SettleSkin();
    engine::Task<> Death();

    engine::Task<> LoadSkinAsync();
    void ShowSkin(Ref<Node> instance, int skinId);
    void DestroySkinInstance();

    Ref<engine::CircleCollider> _domeCollider;
    Ref<Node> _zoneRefPoint;
    Ref<Node> _skinPos;
    Ref<DomeSkills> _skills;
    Vec2 _hitShakeStrength{0.05f, 0.05f};

    Ref<Node> _skinInstance;
    Ref<DomeSkinView> _skin;
    int _skinLoadToken = 0;

    double _maxHealth = 0;
    double _health = 0;
    int _damageImmuneCount = 0;
    /// In seconds of the battle's play time.
    double _immuneUntilTime = 0;
    bool _immuneTriggered = false;
    bool _invincibleShown = false;
};

}  // namespace game
