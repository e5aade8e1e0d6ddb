// A boss that swims up behind the whole battle, then sinks on the dome, eating other enemies on its way. When it dies,
// everything that it has eaten comes back out.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/enemies/bosses/skeletal_boss.h"

namespace game {

class DevouringVirus final : public SkeletalBoss {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const TEnemy& spec) override;
    std::optional<Vec2> TryGetCustomSpawnPosition() override { return CalcSpawnStartPos(); }
    void UpdateEnemy() override;
    void Clear() override;

    int SwallowedCount() const { return static_cast<int>(_swallowed.size()); }

private:
    enum class Attack { None, WindingUp, Ready };

    void Move() override;
    void OnClipComplete() override;
    void OnClipEvent(std::string_view key) override;
    void OnDeathBegun() override;
    void OnDeathEnded() override { ReleaseSwallowed(); }

    Vec2 CalcSpawnStartPos() const;
    engine::Routine SpawnCutsceneRoutine();
    void OnReachedAttackRange();
    void SetRearing(bool isRearing);

    void UpdatePredation();
    Ref<Enemy> FindClosestEnemy();
    engine::Routine PredationRoutine(Ref<Enemy> prey);
    void Swallow(Enemy& prey);
    void FinishPredation();
    void ReleaseSwallowed();

    engine::LayerMask _enemyLayer;
    /// How far the body reaches below its origin.
    float _spawnBottomExtent = 0.f;
    float _spawnDropMargin = 0.3f;
    float _releaseYSpread = 1.5f;
    /// Where its collider goes while it rears up over the dome.
    float _rearingOffsetY = 1.7f;

    engine::RoutineHandle _spawnRoutine;
    /// The collider's own offset, while it is rearing.
    std::optional<Vec2> _restingOffset;
    float _moveCheckBottomOffset = 0.f;
    Attack _attack = Attack::None;

    engine::RoutineHandle _meal;
    float _predationCooldownRemaining = 0.f;
    /// The prey that is being pulled in, and the life of it that was grabbed.
    Ref<Enemy> _currentPredationTarget;
    std::shared_ptr<EnemySpawnReceipt> _preyReceipt;
    std::vector<Ref<engine::Collider>> _nearby;
    std::vector<const TEnemy*> _swallowed;
};

}  // namespace game
