// A boss that never walks. It warps from station to station and launches minions in pairs: raider drones while it is
// healthy, shadow fighters once it is hurt. Badly hurt, it comes down over the dome and fires its cannon until it dies.
#pragma once

#include "game/enemies/bosses/skeletal_boss.h"

namespace game {

class AerospaceCarrier final : public SkeletalBoss {
public:
    enum class ePhase { None, Spawning, Waiting, PatternLoop, Descending, RangedAttack, Summoning };

    void Bind(engine::Binder& binder) override;
    void SetData(const TEnemy& spec) override;
    void OnSpawnPositioned() override;

    ePhase Phase() const { return _phase; }

private:
    /// Whom it launches, and from what share of the way from the dome's top to the screen's.
    struct Pattern {
        const TEnemy* minion = nullptr;
        float yRatio = 0.f;
    };

    void OnSurvivedHit(double) override { _hitDuringWait = true; }
    void OnClipComplete() override;
    void OnDeathBegun() override;
    void Move() override {}

    engine::Routine CarrierLifecycle();
    engine::Routine TeleportWithIn(Vec2 destination);
    engine::Routine TeleportTo(Vec2 destination);
    engine::Routine SpawnMinions(const TEnemy* minionSpec);
    void SpawnSingleMinion(const TEnemy& minionSpec, float xDirection, int pairIndex);
    engine::Routine PatternC();
    engine::Routine WaitInterruptible(float duration);
    engine::Routine DescendTo(Vec2 target);
    void FireSingleShot();
    engine::Routine ApplyDamageAfterFx();
    engine::Routine FollowBoneRoutine(Ref<Node> fx, std::string_view boneKey);
    Vec2 GetScreenCenter() const;

    Ref<Node> _summonOrigin;
    Vec2 _entrancePosition;
    Pattern _patternA;
    Pattern _patternB;
    ePhase _phase = ePhase::None;
    bool _hitDuringWait = false;
    engine::RoutineHandle _mainRoutine;
};

}  // namespace game
