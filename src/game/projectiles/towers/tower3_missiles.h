// The lasers of the third tower: the main beam, the thinner ones beside it, the reflections of both, the sweeping beam,
// and the two blasts that their hits can set off. A laser is spawned, started with Init, and then fired.
#pragma once

#include "engine/scene/pool.h"
#include "game/projectiles/flight_kinds.h"
#include "game/projectiles/missile_helpers.h"

namespace engine {
class Animator;
}

namespace game {

class BoxDetector;
class Missile_Tower4;

/// A beam drawn as lines from the laser's own place.
class LaserBeam : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    /// It lasts as long as the unit's cards say.
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Init(Ref<Acter> acter, float durationOverride, Ref<Enemy> target);

protected:
    void ShowBeam(bool isShown);
    void DrawLines(Vec2 from, Vec2 to);
    /// Raises `progress` from 0 to 1 over the draw delay.
    engine::Routine Unroll(float* progress);

    /// Lengthened by the tower's debuff cards.
    void AddLaserBuff(Damage& damage, eBuff kind) const;
    /// On an enemy that is alive and burning, if the unit has the card.
    Ref<MissileBase> TryBurnExplosion(IDamageable& victim) const;

    std::vector<Ref<engine::LineRenderer>> _lineRenderers;

private:
    /// Shown while the beam is out.
    std::vector<Ref<Node>> _beamEffects;
    float _drawDelay = 0.1f;
};

/// A beam that reaches to the screen's edge and may go on from there as a chain of reflections. Each link starts where
/// its parent ends, also while the camera moves, and is stopped by the dome as well. A link's end takes the rest along.
class ChainLaser : public LaserBeam {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void LateUpdate() override { Follow(); }
    void OnDisable() override;
    void Attack(Ref<IDamageable>) final;
    void DespawnSelf() override;

    /// `count` is the number of reflections that led to it.
    void FireLaser(Vec2 startPoint, Vec2 direction, int count);
    Vec2 CurrentEndPoint() const { return _end.point; }

protected:
    /// The card that counts this family's reflections, and their template.
    struct Reflection {
        eStat card;
        std::string_view templateName;
    };

    virtual Reflection GetReflection() const = 0;
    virtual void Strike(const DamageableList& victims) = 0;
    /// What it does between the end of its duration and its return to the pool.
    virtual engine::Routine WindDown();

    void SetWidth(float width, float visualFactor);
    /// The links after this one stop striking, and fade.
    void PlayDeathAnimationChain();

    int _count = 0;
    Vec2 _direction{};
    engine::SpawnRef<ChainLaser> _parentLaser;
    /// How much of the way has been drawn out, and how much taken back in.
    float _drawn = 0.f;
    float _retracted = 0.f;

private:
    engine::Routine AttackRoutine() override { return StrikeForDuration(); }
    engine::Routine DrawLaserRoutine();
    BeamEnd ResolveEndPoint() const;
    void Follow();
    void TryReflect();

    Ref<BoxDetector> _box;
    Ref<engine::Animator> _animator;
    /// Drawn one unit long, and stretched along the beam. The effects at the two ends are among the beam's effects.
    Ref<Node> _laserVisualRoot;
    Ref<Node> _fxStartPoint;
    Ref<Node> _fxEndPoint;
    engine::LayerMask _domeLayer{"Dome"};

    BeamEnd _end;
    engine::SpawnRef<ChainLaser> _childLaser;
};

/// The wide beam with all the hit effects.
class MainLaser : public ChainLaser {
public:
    using ChainLaser::Init;

    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

protected:
    /// Called with each blast that it sets off.
    virtual void OnBlast(Ref<MissileBase>) {}
    void EndBranchBeams();

private:
    Reflection GetReflection() const override { return {eStat::T_1004_MAIN_LASER_REFLECT_ADD, "Tower3_Missile_5"}; }
    void Strike(const DamageableList& victims) override;
    Damage DamageFor(IDamageable& victim);
    void TryBranchBeam(Ref<Enemy> struck, Vec2 place);

    std::vector<engine::SpawnRef<Missile_Tower4>> _branchBeams;
};

/// The main beam as the tower fires it. Its blasts end with it.
class Missile_Tower3 final : public MainLaser {
public:
    void OnDisable() override;

private:
    engine::Routine WindDown() override;
    void OnBlast(Ref<MissileBase> blast) override { _spawnedMissiles.emplace_back(blast); }

    std::vector<engine::SpawnRef<MissileBase>> _spawnedMissiles;
};

/// A reflection of the main beam, which a card makes stronger with every bounce.
class Missile_Tower3_5 final : public MainLaser {
public:
    void OnSpawned() override { _spawnTime = Time::Now(); }
    Damage GetDamage(HitRequest hit) override;
    void DespawnSelf() override;

private:
    engine::Routine WindDown() override { return {}; }

    double _spawnTime = 0;
};

/// A thin beam beside the main one.
class Missile_Tower3_2 : public ChainLaser {
    Reflection GetReflection() const override { return {eStat::T_1004_SUB_LASER_REFLECT_ADD, "Tower3_Missile_6"}; }
    void Strike(const DamageableList& victims) override;
};

/// A reflection of a thin beam. Only its row and look differ.
class Missile_Tower3_6 final : public Missile_Tower3_2 {};

/// Swings across the tower's aim, once or there and back, and strikes each enemy at most once an interval.
class Missile_Tower3_1 final : public LaserBeam {
public:
    using LaserBeam::Init;

    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

    /// It swings about its own heading. Overrides that are not positive leave its duration as it is.
    void FireLaser(Vec2 startPoint, float lifeTimeOverride, float sweepDurationOverride, bool roundTrip);

private:
    struct LastHit {
        Ref<IDamageable> victim;
        double time;
    };

    engine::Routine AttackRoutine() override;
    engine::Routine DrawLaserRoutine(float holdTime);
    engine::Routine SweepAngleCoroutine(float startAngle, float endAngle, float seconds);
    engine::Routine SweepAngleRoundTripCoroutine(float seconds);
    Vec2 GetScreenEdgePoint2D() const;
    bool ClaimHit(Ref<IDamageable> victim);

    /// Turns, and carries the detector.
    Ref<Node> _aimRoot;
    float _turnaroundDelay = 0.1f;
    float _maxAngle = 20.f;
    float _minAngle = -20.f;
    float _drawn = 0.f;
    std::vector<LastHit> _lastHitTimes;
};

/// Goes off at once on its target, or without one where it was placed.
class LaserBlast : public BlastMissile {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    virtual eStat RadiusArg() const = 0;
};

/// The doom laser, which many cards of other units call down too.
class Missile_Tower3_3 final : public LaserBlast {
public:
    static constexpr std::string_view kTemplate = "Tower3_Missile_3";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    eStat RadiusArg() const override { return eStat::TOWER3_DOOM_LASER_RANGE; }
};

/// The explosion of a burning enemy under a laser.
class Missile_Tower3_4 final : public LaserBlast {
    eStat RadiusArg() const override { return eStat::TOWER3_BURN_EXPLOSION_RANGE; }
};

}  // namespace game
