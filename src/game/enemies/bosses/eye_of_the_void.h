// A boss that comes through a portal and sweeps from side to side, right off the screen, sinking all the while and
// throwing out stingers. At the height of its attack it settles over the dome and burns it with a laser.
#pragma once

#include "game/enemies/bosses/skeletal_boss.h"

namespace game {

class BossBeam;

class EyeOfTheVoid final : public SkeletalBoss {
public:
    /// What to sink at each exit from the screen, on top of the steady descent, so that `drop` takes a whole number of
    /// crossings.
    static float CorrectionPerCrossing(float drop, float descentSpeed, float crossTime);

    void Bind(engine::Binder& binder) override;
    void Init(std::shared_ptr<EnemySpawnReceipt> receipt) override;
    void SetData(const TEnemy& spec) override;
    std::optional<Vec2> TryGetCustomSpawnPosition() override;
    void OnSpawnPositioned() override;
    void UpdateEnemy() override;

private:
    enum class Attack { None, WindingUp, Firing };

    void Move() override;
    void OnClipComplete() override;
    void OnClipEvent(std::string_view key) override;
    void OnDeathBegun() override;

    engine::Routine SpawnFxRoutine();
    void OnSpawnFxEvent(const std::string& key);
    engine::Routine Enter();
    void ComputeZigzagBoundaryPlan();
    void CheckBoundaryCrossing();

    void OnReachedAttackRange();
    void Burn();
    Vec2 GetLaserStartPos() const;

    void UpdateSpawnTimer();
    Vec2 GetStingerSpawnPos() const;
    bool IsStingerFullyInsideCamera() const;
    void SpawnStinger();

    Ref<Node> _spawnFx;
    Ref<Node> _bodyVisualRoot;
    Ref<BossBeam> _laser;
    /// Heights of the portal, as shares of the screen from its bottom: without and with a spawn point to rise to.
    float _spawnYRatio = 0.75f;
    float _spawnEntryViewportY = 0.7f;
    float _riseDuration = 2.5f;
    float _upAnimTimeScale = 0.6f;
    float _arrivalAttackRangeMargin = 0.9f;

    engine::RoutineHandle _entrance;
    float _yCorrectionPerCrossing = 0.f;
    float _screenExitMargin = 0.f;
    bool _wasOutside = false;
    Attack _attack = Attack::None;

    const TEnemy* _stingerSpec = nullptr;
    float _spawnInterval = 0.f;
    float _spawnTimer = 0.f;
    float _cachedStingerRadius = 0.f;
    bool _spawnArmed = false;
};

}  // namespace game
