// The railgun of the tenth tower. Its slug does no harm itself: every hit is an icy explosion, to which cards add
// fields, bolts, beams and drones. Other towers borrow the field, the bolt and the storm.
#pragma once

#include "engine/scene/pool.h"
#include "game/projectiles/flight_kinds.h"

namespace game {

/// Flies straight to where its target will be; or, with a bounce card, homes and then hops from enemy to enemy.
class Missile_Tower10 final : public NonTargetMissile {
public:
    /// Where a shot of this speed meets a target that keeps its velocity; if it cannot, where the target is.
    static Vec2 InterceptPoint(Vec2 shot, float speed, Vec2 target, Vec2 velocity);

    void Update() override;
    void OnDisable() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable> target) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    bool CanBounce() const;
    void Home();
    /// Without another enemy on screen it returns to the pool, and answers false.
    bool FindNextTargetInCamera();
    void HitAndBounce();
    bool TryExtraBounce();
    bool TryAddBounce();

    void HitAndExplode(IDamageable& target);
    void TrySpawnPulseMatrix() const;
    void TrySpawnRotatingPulse() const;
    void TryChainBolt(Ref<Enemy> triggerEnemy) const;
    void TrySummonMecca() const;
    void TryFlashLaser();

    /// They hang on the slug, and end with it.
    std::vector<engine::SpawnRef<MissileBase>> _flashLasers;
    int _maxBounce = 0;
    int _bounceRemaining = 0;
    float _extraBounceChance = 0.f;
    int _bounceHitIndex = 0;
    bool _usedAddBounce = false;
    bool _extraExhausted = false;
};

/// The slug's explosion.
class Missile_Tower10_1 final : public BlastMissile {
public:
    /// Before Init: how many hits the slug had made before this one.
    void SetBounceLevel(int level) { _bounceLevel = level; }
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    int _bounceLevel = 0;
};

/// The pulse matrix: a field that keeps striking, and may freeze.
class Missile_Tower10_2 final : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    /// These two replace the cards' values at the next Init only.
    void SetDuration(float seconds) { _externalDuration = seconds; }
    void SetExternalRange(float range) { _externalRange = range; }
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;
    void Kill(Ref<Enemy> enemy) override;

    void ApplyRange(float finalRange);
    float GetBaseRange() const { return _baseRange; }
    void ForceDespawn() { ForceEndDuration(); }

private:
    Ref<Node> _visualObj;
    float _externalDuration = 0.f;
    float _externalRange = 0.f;
    float _baseRange = 0.f;
};

/// The chain bolt: it flies at its target and strikes the first enemy on the way.
class Missile_Tower10_3 final : public NonTargetMissile {
public:
    static constexpr std::string_view kTemplate = "Tower10_Missile_3";

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// After Init: it flies through this one.
    void IgnoreEnemy(Ref<Enemy> enemy) { _ignoreEnemy = enemy; }
    void Attack(Ref<IDamageable> target) override;
    void Kill(Ref<Enemy> enemy) override;
    /// It stays, harmless, until its sparks have died.
    void DespawnSelf() override;

private:
    Ref<engine::ParticleSystem> _particle;
    Ref<Enemy> _ignoreEnemy;
    bool _isDespawning = false;
};

/// The thunderstorm over a fallen enemy. Its own kills start no further storm.
class Missile_Tower10_4 final : public AreaStrikeMissile {
public:
    /// If the tower has the card.
    static void TrySpawnOnKill(Ref<Acter> tower, Vec2 position);

    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

private:
    Ref<Node> _explosionParticle;
};

}  // namespace game
