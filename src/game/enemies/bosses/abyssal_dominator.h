// A boss that sinks to the height of its attack and then patrols from side to side for the rest of its life, striking
// the dome once on each pass. A ring of escorts swims with it, and it replaces those that it loses.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "game/enemies/bosses/skeletal_boss.h"

namespace game {

class AbyssalEscort;

class AbyssalDominator final : public SkeletalBoss {
public:
    enum class eBossPhase { Descend, Patrol };

    void Bind(engine::Binder& binder) override;
    void SetData(const TEnemy& spec) override;
    void OnSpawnPositioned() override;
    void UpdateEnemy() override;

    eBossPhase Phase() const { return _phase; }
    /// 1 while it swims to the right, else -1.
    float HorizontalDir() const;

private:
    void Move() override;
    bool UseMoveDirectionFacing() const override { return true; }
    float FacingDefaultSign() const override { return -1.f; }
    void OnClipComplete() override;
    void OnClipEvent(std::string_view key) override;
    void OnDeathBegun() override { _deathFxObject->SetActive(true); }

    void DescendMove();
    void PatrolMove();
    void CheckAttackPointCrossing(float previousX);

    void RefillSlots(int most);
    Ref<AbyssalEscort> SpawnEscortAtSlot(int slotIndex);
    Vec2 ResolveSpawnPosition(int slotIndex, float radius);
    Vec2 GetRingPosition(int slotIndex, float radius) const;
    Vec2 RandomPointInSpawnArea(float radius) const;
    bool OverlapsDome(Vec2 position, float radius);

    Ref<Node> _deathFxObject;
    /// With an area, escorts appear anywhere in it, outside the excluded one. Without, they form a ring.
    Ref<engine::Collider> _spawnArea;
    Ref<engine::Collider> _spawnExcludeArea;
    engine::LayerMask _domeLayerMask{"Dome"};
    int _spawnPositionMaxTry = 12;
    float _arrivalAttackRangeMargin = 0.9f;
    /// Where it strikes, as shares of the screen's width from the left.
    float _attackRatioMovingRight = 0.25f;
    float _attackRatioMovingLeft = 0.75f;

    const TEnemy* _minionSpec = nullptr;
    std::vector<Ref<AbyssalEscort>> _slots;
    std::vector<Ref<engine::Collider>> _overlaps;
    float _refillTimer = 0.f;

    eBossPhase _phase = eBossPhase::Descend;
    float _patrolSpeedRate = 1.f;
    float _screenExitMargin = 0.f;
    float _patrolDir = 0.f;
    bool _isAttackAnimPlaying = false;
};

}  // namespace game
