// The web of the fifth tower: a thrown field that wears down and hinders what it covers, with its explosions and its
// turning beam. The railgun borrows the beam.
#pragma once

#include <map>
#include <string>

#include "engine/scene/pool.h"
#include "game/projectiles/towers/zone_kinds.h"

namespace engine {
class Animator;
}

namespace game {

/// A straight beam that turns about its middle. Its detector is a box.
class Missile_Tower5_3 final : public AreaStrikeMissile {
public:
    static constexpr std::string_view kTemplate = "Tower5_Missile_3";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    using AreaStrikeMissile::Init;
    /// The radius is half the beam's length.
    void Init(Ref<Acter> acter, float circleRadius, std::optional<float> overrideDuration);
    /// Without it the beam stays, harmless, until its owner ends it.
    void EnableSelfDespawn() { _selfDespawn = true; }
    void SetStartAngle(float angle) { _accumulatedZ = angle; }
    void FireLaser() { StartRoutine(Extend()); }
    void ForceDespawn() { DespawnSelf(); }

private:
    engine::Routine Extend();
    engine::Routine AttackRoutine() override;
    void SetExtent(float halfLength);

    Ref<Node> _fxStartPoint;
    Ref<Node> _fxEndPoint;
    /// Drawn for a half length of 1.
    Ref<Node> _beamBody;
    float _drawDelay = 0.1f;
    float _rotationSpeed = 180.f;
    float _templateDuration = 0.f;

    float _laserLength = 0.f;
    float _accumulatedZ = 0.f;
    bool _selfDespawn = false;
};

/// Flies to a point and opens there. It returns to the pool on the event "Out" of its closing animation.
class Missile_Tower5 final : public SlowingField {
public:
    static constexpr std::string_view kTemplate = "Tower5_Missile";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnDisable() override;

    using SlowingField::Init;
    void Init(Ref<Acter> acter, Vec2 landingPos, float fieldDuration);
    void Attack(Ref<IDamageable>) override;

private:
    /// What this field has added to the slow of one life of an enemy.
    struct StackedSlow {
        int64_t uid = 0;
        float percent = 0.f;
    };

    /// Inside the screen's sides, and clear of the dome.
    Vec2 CorrectLandingPosition(Vec2 position) const;
    engine::Routine FlyTo(Vec2 landingPos);
    engine::Routine AttackRoutine() override;
    void OnAnimEvent(const std::string& key);

    Damage TickDamage(IDamageable& victim);
    bool TryTeleport(Enemy& enemy);
    std::optional<float> RollTeleportHeight(const Enemy& enemy) const;
    void ApplyFocusPull(Enemy& enemy) const;
    void StackSlow(Ref<Enemy> enemy);
    std::string SlowKey(int64_t uid) const;
    void ExplodeIfFullyDisrupted(Ref<IDamageable> victim, Ref<Enemy> enemy);
    engine::Routine ExplodeLater(EnemyLife life, int count);

    Ref<engine::Animator> _animator;
    /// What is seen in flight.
    Ref<Node> _temporaryProjectile;
    float _speed = 10.f;

    float _widthMultiplier = 1.f;
    int _fullStackExplosionCount = 0;
    /// Each life of an enemy sets a field's explosions off once.
    std::map<Ref<IDamageable>, int64_t> _fullstackTriggered;
    std::map<Ref<Enemy>, StackedSlow> _appliedSlowPct;
    std::string _slowKey;
    engine::SpawnRef<Missile_Tower5_3> _subBeam;
};

/// The explosion of an enemy that is fully disrupted. It swells, strikes, and stays until its sparks have died.
class Missile_Tower5_1 final : public MissileBase {
public:
    static constexpr std::string_view kTemplate = "Tower5_Missile_1";

    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

private:
    engine::Routine Swell(float radius);

    /// Drawn for a radius of 1.
    Ref<engine::ParticleSystem> _visualObj;
};

/// The explosion with which a field ends.
class Missile_Tower5_2 final : public BlastMissile {
public:
    static constexpr std::string_view kTemplate = "Tower5_Missile_2";

    void Awake() override;
    using BlastMissile::Init;
    void Init(Ref<Acter> acter, float visualScale, float radiusMultiplier);

private:
    float _baseRadius = 0.f;
};

}  // namespace game
