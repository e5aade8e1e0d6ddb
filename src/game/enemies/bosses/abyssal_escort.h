// One of the abyssal dominator's ring. It keeps formation until the dome comes within its range, it is pushed too far
// from its place, or its boss dies. From then on it fights like any enemy.
#pragma once

#include "engine/animation/curve.h"
#include "game/enemies/enemy.h"

namespace game {

class AbyssalDominator;

class AbyssalEscort final : public Enemy {
public:
    AbyssalEscort();

    void Bind(engine::Binder& binder) override;
    void UpdateEnemy() override;
    void Clear() override;

    /// `offset` is its place, seen from the boss; `detachDistance` how far it may be pushed from there.
    void AttachToBoss(Ref<AbyssalDominator> boss, Vec2 offset, float detachDistance);
    bool IsFollowing() const { return _following; }
    bool BelongsTo(const AbyssalDominator* boss) const { return _boss == boss; }
    void ForceDetach();

private:
    void Move() override;
    bool UseMoveDirectionFacing() const override { return true; }

    /// Returns whether it has stayed in formation.
    bool Follow();
    void MirrorWhenBossTurns();
    void ClampAboveDomeKeepingFormation();
    void MoveOrAttackDome();
    float EvaluateBob() const;
    bool IsColliderOnScreen() const;
    engine::Routine PlaySpawnScale();

    float _bobAmplitude = 0.3f;
    float _bobCycle = 2.f;
    /// Over one cycle. Without one it is a sine.
    std::optional<engine::Curve> _bobCurve;
    float _followMoveAnimSpeed = 1.f;

    Ref<AbyssalDominator> _boss;
    int64_t _bossLife = 0;
    bool _following = false;
    Vec2 _followOffset;
    Vec2 _bossPrevPos;
    float _detachDistance = 0.f;
    float _lastBossDir = 1.f;
    float _bobPhase = 0.f;
    float _bobPrev = 0.f;
};

/// Between the sides of the screen and below its top.
bool IsFullyOnScreen(Vec2 centre, Vec2 halfSize);

}  // namespace game
