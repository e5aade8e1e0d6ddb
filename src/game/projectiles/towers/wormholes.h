// The wormhole of a gravity well. The entrance opens on the first enemy that the well pulls and holds all who touch it.
// When the well ends, the exit opens there, and for a while the entrance sends enemies through.
#pragma once

#include <cstdint>

#include "engine/scene/pool.h"
#include "game/projectiles/flight_kinds.h"

namespace game {

class BoxDetector;

/// The exit.
class Missile_Tower11_4 final : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// Puts a swallowed enemy down, never above the exit.
    void EmitEnemy(Ref<Enemy> enemy) const;

private:
    float _emitDuration = 0.5f;
    float _radius = 2.f;
};

/// The entrance. It sends each enemy through at most once.
class Missile_Tower11_3 final : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// After `duration` both ends return to the pool.
    void Activate(Ref<Missile_Tower11_4> exit, float duration);

private:
    struct Held {
        EnemyLife life;
        Ref<Node> waitingFx;
    };
    struct Gathering {
        EnemyLife life;
        engine::RoutineHandle shrink;
    };

    const DamageableList& DetectInMouth();
    void HoldNewEnemies();
    void CleanupDeadHeld();
    void GatherHeldEnemies();
    void GatherNewEnemies();
    engine::Routine GatherRoutine(Ref<Enemy> enemy, bool wasHeld);
    engine::Routine LifeRoutine(float duration);
    void ReleaseHeldEnemies();
    void ReleaseGatheringEnemies();

    Ref<BoxDetector> _box;
    float _gatherDuration = 0.5f;
    engine::SpawnRef<Missile_Tower11_4> _exit;
    bool _active = false;
    std::vector<Held> _heldEnemies;
    std::vector<Gathering> _gatheringEnemies;
    std::vector<int64_t> _teleportedTokens;
};

}  // namespace game
