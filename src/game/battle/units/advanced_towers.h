// The seven towers that a player unlocks by level: webs, shells, bolts, clouds, drones, the railgun and gravity wells.
#pragma once

#include <memory>

#include "game/battle/units/acter.h"
#include "game/battle/waves/target_picking.h"

namespace engine {
class Animator;
}

namespace game {

class Missile_Tower7_1;
class Missile_Tower9_1;

/// Throws web fields. Its cooldown starts when their time is up.
class Tower5 final : public Acter {
public:
    void Init(TowerReceiptPtr receipt) override;
    double FireIntervalMax() const override;
    float FieldVisualScale() const;
    float FieldDuration() const;

private:
    struct FieldSpot {
        Vec2 Pos;
        double ExpireAt;
    };

    void MissileFire() override;
    void ThrowExtraField(int index, int count);
    void ThrowSecondField(Vec2 primaryPos);
    void SpawnWebField(Ref<Enemy> target);
    void SpawnWebFieldAt(Vec2 position);
    static Vec2 FindRandomEmptySpot(Vec2 primaryPos, float visualScale, float minSeparationSqr);

    void PruneExpiredSpots();
    void RecordFieldSpot(Vec2 position);
    std::span<const Vec2> ResolveLiveSpots();

    GroupTargetSelector _groupTargets;
    std::vector<FieldSpot> _fieldSpots;
    std::vector<Vec2> _liveSpotBuffer;
};

/// Fires bursts of shells, and after them a fan of pellets that grows with their kills.
class Tower6 final : public Acter {
public:
    /// What one attack shares with its shells, which may outlive it.
    struct AttackCycle {
        void ReportKills(int killCount) { AccumulatedKillStack += killCount; }

        int AccumulatedKillStack = 0;
        /// Where the last burst went.
        float BaseAngle = 0.f;
    };
    using CyclePtr = std::shared_ptr<AttackCycle>;

    void Init(TowerReceiptPtr receipt) override;
    double AttackRange() const override;

private:
    static constexpr int EXTRA_SHELL_COUNT = 4;

    void MissileFire() override;
    engine::Routine RunAttackCycle(CyclePtr cycle, int token);
    void FireBurst(const CyclePtr& cycle, Vec2 muzzle, int shells);
    void FireExtraShellsIfDue(const CyclePtr& cycle, Vec2 muzzle);
    Ref<MissileBase> FireShell(const CyclePtr& cycle, Vec2 muzzle, float angle);
    void FireDelayedScatter(const AttackCycle& cycle);
    /// Only if the target is lost, and whatever the range.
    void RetargetToClosest();

    /// Bursts since the tower was placed.
    int _shellFireCount = 0;
};

/// Sends bolts up the columns in which enemies stand.
class Tower7 final : public Acter {
public:
    void Init(TowerReceiptPtr receipt) override;
    double FireIntervalMax() const override;

private:
    void MissileFire() override;
    engine::Routine RunBurst(int token);
    /// The enemies in range take turns, from the nearest. None if there are none.
    Ref<Enemy> PickBoltTarget(int shot);
    /// Without a target the bolt takes a random column.
    void SpawnBolt(Ref<Enemy> target);

    GroupTargetSelector _groupTargets;
    std::vector<Ref<Enemy>> _enemiesInRange;
};

/// Throws a drifting cloud. Its cooldown starts when the cloud has landed and had its time.
class Tower8 final : public Acter {
public:
    static double CloudDuration(const Acter& unit);

    void Init(TowerReceiptPtr receipt) override;
    double FireIntervalMax() const override;
    void NotifyCloudLanded(int token) { ScheduleAnchor(CloudDuration(*this), token); }

private:
    void MissileFire() override;
    void FireCloud(Ref<Enemy> target, bool isBase, int token);

    GroupTargetSelector _groupTargets;
    /// Where a cloud without a target forms.
    std::optional<Vec2> _lastCloudPos;
};

/// Launches a flight of drones at the lowest enemies.
class Tower9 final : public Acter {
public:
    void Bind(engine::Binder& binder) override;
    void Init(TowerReceiptPtr receipt) override;
    /// From a drone that ends: it may join the next flight.
    void TryStoreRecall();

private:
    static constexpr int BASE_DRONE_COUNT = 3;
    static constexpr float EXTRA_DRONE_SPREAD_X = 0.6f;
    static constexpr float EXTRA_DRONE_SPREAD_Y = 0.35f;

    void MissileFire() override;
    engine::Routine SpawnDronesRoutine(int token, int count, int skinExtra);
    Ref<Missile_Tower9_1> SpawnDrone(Vec2 offset);
    Ref<Enemy> PickDroneTarget() const;
    /// The form in which this drone of a flight starts.
    int GetSpawnEvolution(int index) const;
    bool HasAnyPulseAbility() const;

    /// Has the states "Idle" and "Attack".
    Ref<engine::Animator> _animator;
    Ref<Node> _dropPoint;
    float _droneSpawnDelay = 0.f;
    int _recallStock = 0;
};

/// Fires railgun slugs in a quick row.
class Tower10 final : public Acter {
public:
    void Init(TowerReceiptPtr receipt) override;
    double FireIntervalMax() const override;

private:
    void MissileFire() override;
    engine::Routine RunBurst(int token);
    void FireSlug(Ref<Enemy> target);

    GroupTargetSelector _groupTargets;
};

/// Casts gravity wells, and keeps those of one volley apart.
class Tower11 final : public Acter {
public:
    void Bind(engine::Binder& binder) override;

private:
    void MissileFire() override;
    Ref<Enemy> FindSeparatedTarget();
    /// Without a target the well flies off at a random angle.
    void SpawnGravityMissile(Ref<Enemy> target);

    float _targetSeparation = 2.f;
    GroupTargetSelector _groupTargets;
    std::vector<Vec2> _fieldSpots;
};

}  // namespace game
