// The cloud of the eighth tower, the burning trail that it can leave and the ring that it can send out.
#pragma once

#include "engine/scene/pool.h"
#include "game/projectiles/towers/zone_kinds.h"

namespace game {

/// Glides onto its target, then drifts about the field and eats at whatever is under it. A card lets it linger on the
/// spot at the end.
class Missile_Tower8 final : public AreaStrikeMissile, public TrailCooldown {
public:
    static constexpr std::string_view kTemplate = "Tower8_Missile";

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;
    void Kill(Ref<Enemy> enemy) override;

    /// Set these two after Init. An extra cloud has no say in its tower's cooldown.
    int AttackToken = 0;
    bool SuppressPostAttack = false;
    /// Its radius.
    float FinalScale = 1.f;

private:
    static constexpr int EXPLOSION_HIT_THRESHOLD = 20;

    /// What one cloud counts and times. Each throw starts it anew.
    struct Tally {
        int attackCount = 0;
        int bounceCount = 0;
        int explosionHitCount = 0;
        int shotgunHitCount = 0;
        int killCount = 0;
        int cooldownKillCount = 0;
        double cooldownReduceTotal = 0;
        double spawnTime = 0;
        double pulseTime = 0;
        double trailTime = 0;
    };

    engine::Routine GlideTo(Vec2 landing);
    engine::Routine AttackRoutine() override;
    void NotifyCloudLandedOnce();
    void ApplyCooldownReturn();

    double DamageFactor() const;
    void CountTowardExplosion(int hits);
    void CountTowardShockRing(int hits);
    void CountTowardRefund();

    void ShedOverTime();
    void SpawnMiniDrones(int count) const;
    float DriftSpeed() const;

    Ref<Node> _travelEffect;
    Ref<Node> _landedEffect;
    float _moveSpeed = 0.8f;
    float _travelDuration = 0.75f;
    float _trailburnInterval = 0.5f;
    int _stackScaleDivisor = 20;

    Tally _tally;
    Drift _drift;
    bool _isTraveling = false;
    bool _isHoldPhase = false;
    bool _noEnemyInRange = false;
    bool _cloudLandedNotified = false;
};

/// A patch of the cloud's burning trail.
class Missile_Tower8_2 final : public TrailZone {
public:
    static constexpr std::string_view kTemplate = "Tower8_Missile_2";

    void InitTrail(Ref<Acter> acter, Ref<IHitProtector> protector);
};

/// A ring that rides on its cloud, grows for as long as its effect lasts, and strikes each enemy once.
class Missile_Tower8_3 final : public MissileBase {
public:
    static constexpr std::string_view kTemplate = "Tower8_Missile_3";

    void Bind(engine::Binder& binder) override;
    /// These two come before Init.
    void SetBaseScale(float scale) { _baseScale = scale; }
    void SetOwner(Ref<MissileBase> owner) { _owner = owner; }
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    engine::Routine Grow(float seconds);
    void DetectAndAttack(float scale);

    /// Drawn for a radius of 1.
    Ref<engine::ParticleSystem> _particle;
    float _baseScale = 1.f;
    engine::SpawnRef<MissileBase> _owner;
    DamageableList _hitTargets;
};

}  // namespace game
