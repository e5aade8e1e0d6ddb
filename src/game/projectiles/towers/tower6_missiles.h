// The shells of the sixth tower, which burst in a cone behind what they hit, and the pellets and small drones that
// follow them. The hero borrows the pellets.
#pragma once

#include "game/battle/units/advanced_towers.h"
#include "game/projectiles/towers/zone_kinds.h"

namespace game {

class ConeDetector;

class Missile_Tower6 final : public NonTargetMissile {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile";

    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// After Init. The shell reports its kills there when it ends.
    void SetCycle(Tower6::CyclePtr cycle) { _cycle = std::move(cycle); }
    void Attack(Ref<IDamageable> victim) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    float MaxTravelDistance() const override;
    void Burst(Ref<IDamageable> directHit, Vec2 victimPosition);

    Tower6::CyclePtr _cycle;
    int _myKillCount = 0;
};

/// A shell's cone of fire: at once, with all that cards add to it, or as plain echoes.
class Missile_Tower6_5 final : public MissileBase {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile_5";

    void Bind(engine::Binder& binder) override;
    /// Explodes and is back in the pool before it returns.
    void InitMainExplosion(Ref<Acter> acter, Ref<IDamageable> directHit, const Tower6::CyclePtr& cycle);
    using MissileBase::Init;
    /// Explodes `count` times, each after the delay.
    void Init(Ref<Acter> acter, float delay, int count);
    void Kill(Ref<Enemy> enemy) override;

private:
    /// With the place where it stood, since a dead enemy is no longer there.
    struct Struck {
        Ref<Enemy> enemy;
        Vec2 position;
    };

    void SetupCommon(Ref<Acter> acter);
    engine::Routine Echo(float delay, int count);
    void DoExplosion();
    double CrowdFactor(int enemies) const;
    void NoteStruck(Ref<Enemy> enemy, Vec2 position);
    void Ignite() const;
    void ReleaseDrones() const;
    void ScatterMines() const;

    Ref<ConeDetector> _coneDetector;
    std::vector<Struck> _struck;
    int _killCount = 0;
};

/// A second cone from the middle of the enemy that was hit, which no card makes larger.
class Missile_Tower6_4 final : public BlastMissile {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile_4";

    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    engine::Routine ExplodeAfter(float delay);

    Ref<ConeDetector> _coneDetector;
};

/// A small drone that wanders about and strikes what it covers.
class Missile_Tower6_3 final : public AreaStrikeMissile {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile_3";

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    Ref<Node> _fxObject;
    float _moveSpeed = 0.8f;
    Drift _drift;
};

/// A pellet. It flies a short way, through any number of enemies.
class Missile_Tower6_1 final : public NonTargetMissile {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile_1";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> victim) override;

private:
    float MaxTravelDistance() const override { return _maxDistance; }
    bool ShouldDespawn() const override { return IsOutOfReach(); }

    float _maxDistance = 0.f;
};

}  // namespace game
