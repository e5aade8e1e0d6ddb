// The gravity wells of the eleventh tower, and the black holes that they leave. The wormholes are in wormholes.h.
#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/pool.h"
#include "game/projectiles/flight_kinds.h"

namespace game {

class Missile_Tower11_3;

/// A zone that drags what it touches to its centre.
class GravityField : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;

protected:
    virtual void ApplyRange(float range);
    /// One frame of the pull. Returns the first enemy found.
    Ref<Enemy> PullEnemies(Ref<IDetector> detector);

    float _pullSpeed = 0.f;
    float _detectRange = 0.f;

private:
    Ref<Node> _visualRoot;
};

/// Drifts straight on until its time is up or it reaches an edge.
class GravityWell : public GravityField {
public:
    void Awake() override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

protected:
    virtual float ResolveDuration() const = 0;
    virtual float ResolveRange() const;
    virtual float ResolvePullSpeed() const;
    virtual void StartAbilities() {}
    virtual Damage TickDamage() { return GetDamage({}); }
    virtual void OnPulled(Ref<Enemy> /*firstEnemy*/) {}
    /// May change where the well goes next. True when it has stopped the well.
    virtual bool CheckDomeAndEnd(Vec2& /*next*/) { return false; }

    bool CanReflect() const;
    void StopAt(Vec2 position);

    Ricochet _ricochet;
    bool _ending = false;
    bool _ignoreWallOnce = false;

private:
    engine::Routine PlayDespawnTransition() override;
    void ScaleTo(Vec2 scale);
    bool TryReflectBounce(float step);
    bool CheckBoundaryAndEnd(Vec2& next);
    void ExploitDebuffs(Ref<Enemy> enemy) const;

    float _missileSpeed = 0.f;
    Vec2 _originalScale{1.f, 1.f};
    engine::Tween _scaleTween;
};

/// The well that the tower fires, with all that its cards add.
class Missile_Tower11 : public GravityWell {
protected:
    Damage TickDamage() override;

private:
    float ResolveDuration() const override;
    float ResolveRange() const override;
    float ResolvePullSpeed() const override;

    void StartAbilities() override;
    /// If the unit has the card that gives the interval.
    void Repeat(eStat intervalCard, void (Missile_Tower11::*step)());
    engine::Routine RepeatRoutine(float seconds, void (Missile_Tower11::*step)());
    void ExtendGravity();
    void RampGravity();
    void FireLightning();

    void OnPulled(Ref<Enemy> firstEnemy) override;
    void OnDurationEnd() override;
    void TrySpawnBlackHoles() const;
    void TrySplit() const;
    void TryActivateWormhole();

    float _baseRange = 0.f;
    float _basePullSpeed = 0.f;
    /// Fractions. Steps add up, and do not compound.
    float _accumulatedExtend = 0.f;
    float _accumulatedPullRate = 0.f;
    double _accumulatedDmgRate = 0;
    /// Read when the well starts, so that a card taken in flight changes only the next well.
    float _extendStep = 0.f;
    float _rampPullStep = 0.f;
    double _rampDmgStep = 0;
    int _lightningCount = 0;
    bool _hasSpawnedEntrance = false;
    engine::SpawnRef<Missile_Tower11_3> _entranceMissile;
};

/// Two wells that circle each other.
class Missile_Tower11_5 final : public Missile_Tower11 {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

private:
    void ApplyRange(float range) override;

    Ref<Node> _rotateRoot;
    Ref<Node> _setA;
    Ref<Node> _setB;
    Ref<IDetector> _detector2;
    Ref<Node> _visualB;
    float _rotSpeed = 0.f;
};

/// A small well thrown off at the end of a large one. No card makes it grow, and the dome stops it.
class Missile_Tower11_2 final : public GravityWell {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    float ResolveDuration() const override { return ResolveSpecStat(eStat::ATK_DURATION, 1.f); }
    bool CheckDomeAndEnd(Vec2& next) override;
};

/// The black hole, which stays where it opens.
class Missile_Tower11_1 final : public GravityField {
public:
    /// For the next Init only.
    void SetDuration(float seconds) { _externalDuration = seconds; }
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Update() override { PullEnemies(_detector); }
    void Attack(Ref<IDamageable>) override;

private:
    void ClampInsideCamera(float radius);

    float _externalDuration = 0.f;
};

}  // namespace game
