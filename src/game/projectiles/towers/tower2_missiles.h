// The poison missiles of the second tower, the small ones that they scatter, and their explosions and burning ground.
#pragma once

#include <array>

#include "game/projectiles/flight_kinds.h"

namespace game {

/// A turn that tightens with time, so that a missile first swings wide and then cannot miss.
struct TurnRamp {
    void Restart();
    /// The degrees that it may turn in this frame.
    float Advance();

    /// Degrees a second, and the seconds from the one to the other.
    float initialRate;
    float finalRate;
    float minDuration;
    float maxDuration;
    float elapsed = 0.f;
    float duration = 0.f;
};

/// What the large and the small missile do alike when they strike.
class PoisonMissile : public TargetMissile {
protected:
    /// Also calls the doom laser down, if the unit has that card.
    void DealImpactDamage(Enemy& enemy, Damage damage);
    void TryChainLightning() const;
    void TryMineAndNearbyExplosion(Ref<Enemy> struck, Vec2 position) const;
};

/// Flies an arc that bends to one side and ends on its target wherever that goes. If the target is lost it swings round
/// and homes on another.
class Missile_Tower2 final : public PoisonMissile {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    /// Before Init. The arc bends to the left for a positive `dir`, and the more the nearer that is to `maxOffset`.
    void SetArcParams(float dir, float maxOffset);
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> damageable) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    enum class eMode { Bezier, Orbit };
    static constexpr int ARC_SAMPLES = 32;

    void ResetTargetTimer();
    void SwitchToBezier();
    float DrawArcHeight();
    float CalcFlightDuration() const;
    Vec2 ControlPoint() const;
    void BuildArcLengthTable();
    /// From a share of the arc's length to the curve's own parameter, which makes the speed even.
    float RemapToArcLength(float t) const;
    void UpdateBezier();
    void SwitchToOrbit();
    void UpdateOrbit();
    void HitTargetOrDespawn();

    void ApplyPathEffects();
    Damage ImpactDamage(double knockback);
    /// Whether the unit's cards make the impact burn.
    bool AddBurn(Damage& damage) const;
    bool TryBounce();

    /// After about this many seconds on one target it hits, wherever it is.
    float _targetTimeoutBase = 6.f;
    float _fireTransitionRadius = 0.5f;
    float _retargetMinStraightDuration = 0.15f;
    float _retargetMaxStraightDuration = 0.3f;
    float _retargetMinOrbitDuration = 0.3f;
    float _retargetMaxOrbitDuration = 0.6f;
    TurnRamp _turn{.initialRate = 150.f, .finalRate = 1080.f, .minDuration = 0.8f, .maxDuration = 1.2f};

    eMode _mode = eMode::Bezier;
    Vec2 _startPos{};
    float _arcHeight = 0.f;
    float _arcDirection = 0.f;
    float _spreadOffsetMax = 0.f;
    float _flightDuration = 0.f;
    float _flightTimer = 0.f;
    std::array<float, ARC_SAMPLES + 1> _arcLengths{};
    float _targetTimer = 0.f;
    float _targetTimerLimit = 0.f;
    float _straightTimer = 0.f;
    bool _hasBounced = false;

    /// The instance ids of the enemies that the flight has set alight and struck on its way, rising. A Ref is the same
    /// enemy as another when their ids are, so the id alone is kept: a quarter of the memory that a crowd's list would
    /// take as Refs, read in every frame of the flight.
    std::vector<int> _firedEnemies;
    std::vector<int> _pathImpactTargets;
    std::vector<Ref<Enemy>> _aliveBuffer;
};

/// A small missile, which circles for a moment before it may strike.
class Missile_Tower2_1 final : public PoisonMissile {
public:
    /// A fan of them around the heading.
    static void FireChildMissiles(Ref<Acter> acter, int count, Vec2 spawnPos, float heading, Ref<Enemy> excludeTarget);

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// A clone makes no further clones.
    void InitExcluding(Ref<Acter> acter, Ref<Enemy> excludeEnemy, bool isClone);
    void Attack(Ref<IDamageable> damageable) override;

private:
    Ref<Enemy> GetReplacementTarget() const override;
    void OnOrbitComplete() override { _excludeEnemy = {}; }

    TurnRamp _turn{.initialRate = 240.f, .finalRate = 1080.f, .minDuration = 1.f, .maxDuration = 1.5f};
    Ref<Enemy> _excludeEnemy;
    bool _isClone = false;
};

/// The burning ground.
class Missile_Tower2_2 final : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

private:
    Ref<Node> _visualObj;
};

/// An explosion that is placed now and goes off a frame, or a delay, later.
class PoisonBlast : public BlastMissile {
protected:
    void Prime(Vec2 position, float radius, float delay = 0.f);
    float WidenedByCards(float radius) const;
    Damage ExplosionDamage();

private:
    virtual void Explode() = 0;
    engine::Routine ExplodeRoutine(float delay);
};

/// The explosion of every impact. It can burn, scatter small missiles and leave the ground on fire.
class Missile_Tower2_3 final : public PoisonBlast {
public:
    using MissileBase::Init;
    void Init(Ref<Acter> acter, Ref<Enemy> targetEntity, Vec2 targetPos);
    void Kill(Ref<Enemy> enemy) override;

private:
    void Explode() override;

    Ref<Enemy> _targetEntity;
};

/// A second, delayed explosion, which no card makes larger or stronger.
class Missile_Tower2_4 final : public PoisonBlast {
public:
    using MissileBase::Init;
    void Init(Ref<Acter> acter, Ref<Enemy> targetEntity, Vec2 targetPos);

private:
    void Explode() override;
};

/// The explosion of a small missile, or of an enemy that died with the tower's bomb on it.
class Missile_Tower2_5 final : public PoisonBlast {
public:
    using MissileBase::Init;
    /// Without a positive `radiusOverride` the row's radius counts.
    void Init(Ref<Acter> acter, Ref<Enemy> targetEntity, Vec2 targetPos, float radiusOverride);

private:
    void Explode() override { HitArea(ExplosionDamage()); }
};

}  // namespace game
