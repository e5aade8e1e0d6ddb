// The ways in which projectiles move and strike: straight, ricocheting, homing, following, as a lasting zone, or as one
// blast. A projectile class picks one and adds what its hits do.
#pragma once

#include <string>

#include "engine/physics/physics.h"
#include "game/projectiles/missile_base.h"

namespace game {

/// Flies along its heading and attacks what it meets. An Attack begins with MarkHit and ends with SpendPierce.
class NonTargetMissile : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void ExhaustPierce() override { _penetrating = penetrating; }

    float Speed = 8.f;

protected:
    virtual float MaxTravelDistance() const { return 30.f; }
    virtual bool ShouldDespawn() const;
    bool IsOutOfReach() const;

    float StepLength() const { return Speed * Time::DeltaTime(); }
    /// If a fresh target is the first thing within the step, moves up to it and attacks it.
    bool StrikeAhead(float step);
    /// What was hit, if it is an enemy that is alive, not hidden from this projectile, and not struck by it yet.
    Ref<IDamageable> FreshTargetAt(const engine::RayHit& hit) const;
    bool HasHit(Ref<IDamageable> target) const;
    /// False when it had been struck already.
    bool MarkHit(Ref<IDamageable> target);
    /// Counts a hit, and ends the flight at the one after the last pierce.
    void SpendPierce();

    /// Pierces allowed, and used.
    int penetrating = 0;
    int _penetrating = 0;
    DamageableList _hitTargets;
    engine::LayerMask _enemyLayerMask{"Enemy"};
    Vec2 _lastHitPoint{};

private:
    std::string enemyTag = "Enemy";
    Vec2 _spawnPosition{};
};

/// Finds the walls and the dome in a projectile's way. Shots start inside the dome, so it counts only after a wall.
class Ricochet {
public:
    void Reset(bool hasPassedInitialWall = false) { _hasPassedInitialWall = hasPassedInitialWall; }
    /// The surface, if any, that the node meets within this step.
    engine::RayHit Probe(const Node& flyer, float step);
    /// Mirrors the node's heading there, and moves it on by the rest of the step.
    static void Bounce(Node& flyer, const engine::RayHit& hit, float step);

private:
    engine::LayerMask _wallLayer{"Wall"};
    engine::LayerMask _domeLayer{"Dome"};
    bool _hasPassedInitialWall = false;
};

/// A straight shot that may bounce a number of times, and can strike everything anew after each.
class RicochetMissile : public NonTargetMissile {
protected:
    void AllowReflections(int count);
    bool CanReflect() const { return _maxReflect > 0; }
    /// True when a surface ended this step: with a bounce, or with the flight if none was left.
    bool TryReflect(float step);

private:
    Ricochet _ricochet;
    int _maxReflect = 0;
    int _reflectCount = 0;
};

/// Homes on one enemy, turning ever more tightly, and takes another when that one is lost.
class TargetMissile : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

protected:
    virtual Ref<Enemy> GetReplacementTarget() const;
    virtual void OnOrbitComplete() {}
    /// Without any enemy left it returns to the pool, and answers false.
    bool Retarget();
    void CountDownOrbit();
    /// Out of its orbit, and on the target.
    bool HasArrived() const;

    /// For this long after its start it strikes nothing.
    float _orbitDuration = 0.f;
    float _orbitTimer = 0.f;
    float _speed = 15.f;
    float _rotationSpeed = 0.f;

private:
    float _initialSpeed = 0.f;
};

/// Moves straight at its target, and takes one nearby, or else the lowest, when that is lost.
class FollowMissileBase : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override { DoBehaviour(); }

protected:
    /// Whether it moved.
    virtual bool DoBehaviour();
    /// Whether it has a target. Without any enemy left it returns to the pool.
    virtual bool UpdateTarget();

    float _speed = 10.f;
    bool isAtTarget = false;
};

/// Strikes all in its detector at an interval, then fades out. A kind calls StartAttackRoutine at the end of its Init.
class AreaStrikeMissile : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// One strike of the whole area.
    void Attack(Ref<IDamageable>) override { HitArea(GetDamage({})); }
    void ForceEndDuration();

protected:
    virtual engine::Routine AttackRoutine();
    virtual void OnDurationEnd() {}
    virtual engine::Routine PlayDespawnTransition() { return {}; }

    void StartAttackRoutine();
    /// Attacks at once, and then at every interval that begins within the duration.
    engine::Routine StrikeForDuration();
    engine::Routine FadeOutAndDespawn();
    bool HasDurationEnded() const { return _durationEnded; }

    /// Seconds. They stay single precision, since the number of strikes depends on how they add up.
    float duration = 2.4f;
    float interval = 0.2f;

private:
    void SetEmitting(bool isEmitting);

    engine::RoutineHandle attackCoroutine;
    bool _durationEnded = false;
    /// The zone's looping particles are on and below this node.
    Ref<Node> _sustainedEffect;
    std::vector<Ref<engine::ParticleSystem>> _activeEmissionCache;
};

/// A zone's detector and picture, which a factor makes larger or smaller than the template has them.
class ScaledArea {
public:
    void Bind(engine::Binder& binder, std::string_view visualLink);
    /// Returns the detector's new range.
    float Scale(IDetector& detector, float factor);

private:
    Ref<Node> _visual;
    std::optional<float> _baseDetectorRadius;
    Vec2 _baseVisualScale{1.f, 1.f};
};

/// Arms after a delay, looks for enemies at every interval, and explodes once.
class MineMissile : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;

protected:
    /// `sizeFactor` multiplies the template's reach. Without a positive `despawnDelay` it waits for ever.
    void Lay(float sizeFactor, float armDelay, float despawnDelay = 0.f);
    virtual void Explode() = 0;

    float _finalExplosionRadius = 0.f;

private:
    engine::Routine AttackRoutine() final;

    ScaledArea _area;
    float _armDelay = 0.f;
    float _despawnDelay = 0.f;
};

/// One round explosion. Its effect is drawn for a radius of 1 and stays hidden until PlayOut.
class BlastMissile : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;

protected:
    void SetRadius(float radius) { SetRadius(radius, radius); }
    void SetRadius(float radius, float effectScale);
    /// Shows the effect, and returns to the pool when that is over.
    void PlayOut();

    Ref<engine::ParticleSystem> _particle;
};

}  // namespace game
