// The drones of the ninth tower, their bullets and their pulse wave. The railgun borrows the drones, and the tether
// and the cloud borrow the pulse.
#pragma once

#include "game/projectiles/flight_kinds.h"

namespace engine {
class Animator;
}

namespace game {

/// Swings below its target like a pendulum, and slows to fire a volley. It grows through three forms, and ends when
/// its volleys are spent or there has been nothing to shoot for a while.
class Missile_Tower9_1 final : public FollowMissileBase {
public:
    static constexpr std::string_view kTemplate = "Tower9_Missile_1";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// A single shot outside its volleys.
    void Attack(Ref<IDamageable>) override;
    /// Its bullets pass their kills on to it.
    void Kill(Ref<Enemy> enemy) override;

    // These come after Init.

    void SetCanPulse(bool canPulse) { _canPulse = canPulse; }
    /// A clone only shoots and pulses: it does not grow by itself, and leaves nothing behind.
    void SetAsClone() { isCopy = true; }
    void SetInitialEvolution(int level) { SetEvolution(level); }
    void StartCloneEvolve() { StartRoutine(EvolveAsClone()); }

    /// From 0 to 2.
    int Evolution() const { return _evolution; }
    Ref<Enemy> FindNearestEnemyInDroneRange() const;
    void ReverseSwingDirection();

private:
    enum class eMovementState { Spawning, Approaching, Swinging, SlowingDown, Stopped, Destroying };
    static constexpr float NoTargetGraceSec = 3.f;

    bool DoBehaviour() override;
    bool UpdateTarget() override;
    void Approach();
    void UpdateMovement();
    /// `tempo` is the share of its usual speed at which it swings. True once the drone hangs where it should.
    bool UpdateSwingPosition(float tempo);
    float SwingArgument() const;

    void FireVolley();
    void AttackOnce(float sideOffset, float angleOffset);
    void FireIceBarrage() const;
    void ReleasePulse() const;

    void GrowWithVolley();
    void SetEvolution(int level);
    engine::Routine EvolveAsClone();
    void OnAnimEvent(const std::string& key);
    engine::Routine DestroyRoutine();

    /// The part that turns to the target, and the body on it from which shots leave.
    Ref<Node> _root;
    Ref<Node> _dron;
    Ref<engine::Animator> _spawnAnimator;
    /// Each of its two evolutions must end with the event "EvolveEnd".
    Ref<engine::Animator> _droneAnimator;
    float _destroyAnimDuration = 0.5f;
    Vec2 _spawnIdleDurationRange{0.6f, 0.8f};
    float _swingPeriod = 3.f;
    float _swingMaxAngleDeg = 30.f;
    float _orbitDistance = 0.5f;
    float _slowdownTime = 0.3f;
    float _missileSpreadGap = 0.2f;
    float _attackSlowMultiplier = 0.2f;
    float _fireTimeMax = 2.f;
    int _missile2PierceCount = 2;
    float _evo3SideAngle = 15.f;

    eMovementState _moveState = eMovementState::Spawning;
    float _spawnIdleDuration = 0.f;
    float _spawnIdleTimer = 0.f;
    float _swingTimer = 0.f;
    float _swingPhaseOffset = 0.f;
    float _fireTime = 0.f;
    std::optional<double> _noTargetSinceTime;

    int _attackCount = 0;
    int _attackCountMax = 0;
    int _shotCountAdd = 0;
    /// Percent of damage that its volleys have built up.
    double _angerStack = 0;
    double _angerStepPct = 0;
    int _evolution = 0;
    int _evolutionAttackCount = 0;

    bool isCopy = false;
    bool _canPulse = false;
    bool _echoSpawned = false;
    bool _firstPulseFired = false;
    bool _isEvolving = false;
    bool _evolveAnimDone = false;
};

/// A drone's bullet.
class Missile_Tower9_2 final : public NonTargetMissile {
public:
    static constexpr std::string_view kTemplate = "Tower9_Missile_2";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> victim) override;
    void Kill(Ref<Enemy> enemy) override;

    // These come after Init.

    void SetParent(Ref<MissileBase> parent) { _parentMissile = parent; }
    void SetDamageMultiplier(double multiplier) { _dmgMultiplier = multiplier; }
    /// Unlike other shots it counts hits, not pierces: 1 is a single hit.
    void setPenetrating(int hits) { penetrating = hits; }

private:
    float MaxTravelDistance() const override { return _maxRange; }

    Ref<MissileBase> _parentMissile;
    double _dmgMultiplier = 1;
    float _maxRange = 0.f;
};

/// A cone of force that strikes once, along its heading.
class Missile_Tower9_3 final : public BlastMissile {
public:
    static constexpr std::string_view kTemplate = "Tower9_Missile_3";

    /// At a random enemy in its reach, or else anywhere.
    static void Release(Ref<Acter> acter, Vec2 position, Ref<Enemy> excluded, bool canHitStealth);

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
};

/// A homing bullet that takes its next target from around its drone. No card fires it yet.
class Missile_Tower9_4 final : public TargetMissile {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> victim) override;
    void Kill(Ref<Enemy> enemy) override;
    void SetParent(Ref<MissileBase> parent) { _parentMissile = parent; }
    void SetLaunchAngle(float degrees) { SetRotation(degrees); }

private:
    Ref<Enemy> GetReplacementTarget() const override;

    Ref<MissileBase> _parentMissile;
};

}  // namespace game
