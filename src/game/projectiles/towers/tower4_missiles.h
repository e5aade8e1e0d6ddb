// The tether of the fourth tower: a writhing beam that clings to one enemy after another, the thinner beams that branch
// from its tip, and the strikes and fields that cards add. The third and tenth towers borrow the beam.
//
// A beam's node sits on its target. The line is drawn from the beam's origin to a point that trails the node.
#pragma once

#include <span>

#include "engine/scene/pool.h"
#include "game/projectiles/towers/zone_kinds.h"

namespace game {

class Missile_Tower10_2;
class Missile_Tower4_2;

/// A cubic curve, bent at random, with a wobble that travels along it and vanishes at both ends.
struct TetherCurve {
    void Bind(engine::Binder& binder);
    Vec2 FirstControlPoint(Vec2 start, Vec2 end) const;
    void Trace(std::span<Vec2> points, Vec2 start, Vec2 firstControl, Vec2 end, float wobbleScale, float time) const;

    /// The bulge for each unit of length.
    float curvature = 0.3f;
    /// How far along the beam the second control point lies.
    float tailBend = 0.66f;
    float twistAmp = 0.025f;
    float twistFreq = 8.f;
    float rotSpeed = 12.f;
    float noiseAmp = 0.012f;
    float noiseFreq = 2.5f;
    float noiseTimeSpeed = 1.5f;

    /// These two belong to one shot. A positive bias bends it to the left.
    float seed = 0.f;
    float bias = 0.f;
};

/// The field at a beam's tip. It lasts until the beam ends it.
class Missile_Tower4_3 final : public SlowingField {
public:
    static constexpr std::string_view kTemplate = "Tower4_Missile_3";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void StartField();

private:
    engine::Routine AttackRoutine() override;
};

/// What the main beam and its branches do alike. No two of them hold the same enemy while there are others.
class TetherBeam : public FollowMissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Kill(Ref<Enemy> enemy) override;

    /// Lengthens the running beam.
    void AddDuration(float seconds) { _duration += std::max(seconds, 0.f); }
    void ForceEnd() { DespawnSelf(); }
    Vec2 BeamEndPoint() const { return _smoothedEnd; }

protected:
    bool DoBehaviour() override;
    bool UpdateTarget() override;

    virtual Ref<Enemy> FindNextTarget() const = 0;
    virtual void UpdateCurvedLine() = 0;

    static std::vector<Ref<Enemy>>& TargetedEnemies();
    /// Any that no beam holds, within half the screen's width.
    Ref<Enemy> FindRandomInRange() const;

    void Fire(bool mayCarryField);
    /// One tick on the target, which may be gone afterwards.
    void HitTarget(bool explodes);
    void DrawCurve(Vec2 start, Vec2 firstControl, float wobbleScale);

    TetherCurve _curve;
    float _duration = 0.f;
    bool _isDraw = false;

private:
    engine::Routine AttackRoutine(bool mayCarryField);
    void Show();
    bool IsBeamReachedTarget() const;
    void RaiseStack();
    void HoldTarget() const;

    std::vector<Ref<engine::LineRenderer>> _lineRenderers;
    Ref<Node> _endPointFx;
    Ref<Node> _startPointFX;
    int _segmentCount = 24;
    float _endFollowLerp = 10.f;
    float _startDelay = 0.1f;
    float _stackStep = 0.2f;

    float _interval = 0.f;
    /// The factor of its hits.
    float _accumulate = 1.f;
    Vec2 _smoothedEnd{};
    std::vector<Vec2> _positionBuffer;
    engine::SpawnRef<Missile_Tower4_3> _comboField;
};

/// Only the first beam of an attack has branches and the cards' extras, and only its end starts the tower's cooldown.
class Missile_Tower4 final : public TetherBeam {
public:
    static constexpr std::string_view kTemplate = "Tower4_Missile";

    /// At the start of a battle. Beams keep the list right while they live, so a shot leaves it alone.
    static void ResetTargetedEnemies() { TargetedEnemies().clear(); }

    void OnDisable() override;
    /// Place it on the target first.
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void FireLaser(Ref<Node> startPoint, Vec2 direction, bool isFirst, float curveBias);
    void FireLaser(Vec2 fixedStartPos, Vec2 direction, bool isFirst, float curveBias);
    void Attack(Ref<IDamageable>) override;
    void Kill(Ref<Enemy> enemy) override;

    int AttackToken = 0;

private:
    bool UpdateTarget() override;
    Ref<Enemy> FindNextTarget() const override;
    void UpdateCurvedLine() override;

    void FireLaserInternal(bool isFirst, float curveBias);
    void SpawnSubBeams();
    void DespawnSubBeams();
    void ShatterIfFrozen(Enemy& enemy);
    bool RollExtra(eStat card) const;
    void UpdateSurgePulse();
    void DespawnSurgePulse();

    Ref<Node> _startPoint;
    std::optional<Vec2> _fixedStartPos;
    bool _isFirst = false;
    /// It stays where it was first drawn, so the beam's root is calm while its tip jumps about.
    std::optional<Vec2> _cachedP1;
    std::vector<engine::SpawnRef<Missile_Tower4_2>> _subBeams;

    float _baseDuration = 0.f;
    float _killAddedDuration = 0.f;

    engine::SpawnRef<Missile_Tower10_2> _surgePulse;
    Vec2 _surgePulseOrigin{};
    float _pulseBaseRange = 0.f;
    float _pulseScaleAccum = 0.f;
};

/// A branch, from the main beam's tip to another enemy.
class Missile_Tower4_2 final : public TetherBeam {
public:
    static constexpr std::string_view kTemplate = "Tower4_Missile_2";

    Missile_Tower4_2();

    void FireLaser(Ref<Missile_Tower4> mainBeam);
    void Attack(Ref<IDamageable>) override;

private:
    bool DoBehaviour() override;
    Ref<Enemy> FindNextTarget() const override;
    void UpdateCurvedLine() override;
    void UpdatePull();

    engine::SpawnRef<Missile_Tower4> _mainBeam;
};

/// A ball that swells on the beam's target and then strikes once.
class Missile_Tower4_1 final : public AreaStrikeMissile {
public:
    static constexpr std::string_view kTemplate = "Tower4_Missile_1";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    engine::Routine AttackRoutine() override;
};

}  // namespace game
