// The hero's bullets, and the explosion that his cards let them leave. Their look follows the weapon skin.
#pragma once

#include <span>

#include "engine/animation/tween.h"
#include "game/projectiles/flight_kinds.h"

namespace game {

class MissileSkinSlot;

/// What all his bullets share: they swell as they leave the gun, and never last long.
class HeroBullet : public RicochetMissile {
public:
    void Awake() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

protected:
    void SpawnHitFx() const;

private:
    Ref<MissileSkinSlot> _skinSlot;
    engine::Tween _scaleTween;
};

/// The main bullet, which carries the effects of all his cards.
class Missile_Hero : public HeroBullet {
public:
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> damageable) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    static bool IsOutsideScreen(Vec2 pos);
    double ChargeFactor() const;
    double ShakeKnockback(bool isCharged) const;
    void AddCardBuffs(Damage& damage) const;
    void TryDoomLaser(IDamageable& victim, bool isCharged) const;

    Vec2 _lastHitPosition{};
};

/// The poisoned main bullet.
class Missile_Hero_2 final : public Missile_Hero {
public:
    Damage GetDamage(HitRequest hit) override;
};

/// The bullet of charge mode. Only its row and look differ.
class Missile_Hero_5 final : public Missile_Hero {};

/// A side bullet, which neither pierces nor bounces.
class Missile_Hero_3 : public HeroBullet {
public:
    void Attack(Ref<IDamageable> damageable) override;
};

/// The poisoned side bullet. Only its row and look differ.
class Missile_Hero_4 final : public Missile_Hero_3 {};

/// The explosion of a bullet.
class Missile_Hero_1 final : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override { Init(acter, 1, target); }
    void Init(Ref<Acter> acter, double extraDmgRate, Ref<Enemy> target);

private:
    /// The skin's effects or else its own: plain, poisoned, charged.
    std::span<const Ref<engine::ParticleSystem>> ResolveParticles() const;
    void DeactivateAllParticles();
    void PlayVariant();

    std::vector<Ref<engine::ParticleSystem>> _particles;
    Ref<MissileSkinSlot> _skinSlot;
    float _baseExplosionRadius = 0.15f;
};

}  // namespace game
