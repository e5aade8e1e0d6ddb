// The blades of the first tower. A blade cuts through what it meets, splits into a fan of smaller ones on its first
// hit, and with the right cards bounces off the walls.
#pragma once

#include <optional>

#include "game/projectiles/flight_kinds.h"

namespace game {

class Missile_Tower1_Base : public RicochetMissile {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> target) override;
    void Kill(Ref<Enemy> enemy) override;
    /// A blade that ends on the hit that split it still splits.
    void DespawnSelf() override;
    /// It passes through this one until it bounces.
    void AddIgnoreTarget(Ref<IDamageable> target) { MarkHit(target); }

protected:
    virtual double GetHitDamageRate(IDamageable& /*target*/) const { return 1; }
    virtual void OnHit() {}
    virtual void OnFirstHitSplit(Ref<IDamageable> /*target*/) {}
    virtual int BonusSplitRateAdd() const { return 0; }
    virtual int MainPenetrationAdd() const { return 0; }

    /// The fan appears in the next frame.
    void SpawnSplit(std::string_view templateName, int baseCount, Ref<IDamageable> excludeTarget);

private:
    struct Split {
        std::string_view templateName;
        int baseCount;
        Ref<IDamageable> excludeTarget;
    };

    bool DeferTrailEmitOneFrame() const override { return true; }
    float MaxTravelDistance() const override { return 40.f; }
    bool ShouldDespawn() const override { return IsOutOfReach(); }

    void CutAlong(float step);
    engine::Routine SpawnSplitDelayed();
    void FlushSplit();
    void GainPierceFromKill();
    void TrySpawnKillBolt(Ref<Enemy> triggerEnemy) const;

    Ref<Node> _view;
    float _hitRadius = 0.f;
    std::vector<engine::RayHit> _castHits;
    bool _hasSplit = false;
    std::optional<Split> _pendingSplit;
    int _killPenetrateAdded = 0;
};

/// The blade that the tower throws.
class Missile_Tower1 final : public Missile_Tower1_Base {
    double GetHitDamageRate(IDamageable& target) const override;
    void OnHit() override;
    void OnFirstHitSplit(Ref<IDamageable> target) override;
    int BonusSplitRateAdd() const override;
    int MainPenetrationAdd() const override;
};

/// A blade of the first split.
class Missile_Tower1_1 final : public Missile_Tower1_Base {
    void OnFirstHitSplit(Ref<IDamageable> target) override;
};

/// A blade of the second split, which is the last.
class Missile_Tower1_2 final : public Missile_Tower1_Base {};

/// The burst at a blade's hit. It grows with each enemy that the blade has cut before.
class Missile_Tower1_3 final : public BlastMissile {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override { Init(acter, 0, target); }
    void Init(Ref<Acter> acter, int penetrateCount, Ref<Enemy> target);
};

}  // namespace game
