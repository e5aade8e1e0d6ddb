// The bolt of the seventh tower, which sweeps up a column of the field, the fire that it can leave behind, and the
// chain lightning, which many towers borrow.
#pragma once

#include "game/projectiles/towers/zone_kinds.h"

namespace game {

/// Darts to its column, small and harmless, and then strikes everything on its way up once. It may come back down.
class Missile_Tower7_1 final : public NonTargetMissile, public TrailCooldown {
public:
    static constexpr std::string_view kTemplate = "Tower7_Missile_1";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// After Init.
    void EnterTransit(Vec2 endPos);
    float EffectiveDetectorRadius() const;
    void Attack(Ref<IDamageable> victim) override;
    void Kill(Ref<Enemy> enemy) override;

private:
    static constexpr float TrailburnSpawnInterval = 0.2f;

    void UpdateTransit();
    void LeaveOrTurnBack();
    void DropFireTrail();
    void ShedChains();
    Damage BoltDamage();
    void HitNewlyFrozen(Enemy& enemy);

    float _transitSpeedMultiplier = 1.2f;
    float _baseDetectorRadius = 0.f;
    float _baseScale = 1.f;

    bool _isInTransit = false;
    Vec2 _transitStartPos{};
    Vec2 _transitEndPos{};
    float _transitDuration = 0.f;
    float _transitElapsed = 0.f;

    bool _willTurnBack = false;
    bool _isTurnedBack = false;
    int _currentSpawnChainLighting = 0;
    float _chainLightningSecTimer = 0.f;
    float _trailTimer = 0.f;
    Vec2 _lastHitPosition{};
};

/// A spark that jumps from enemy to enemy. It picks its own targets, and prefers those that it has not struck.
class Missile_Tower7_2 final : public MissileBase {
public:
    static constexpr std::string_view kTemplate = "Tower7_Missile_2";

    /// For the card of another tower.
    static void LaunchFor(Ref<Acter> acter, Vec2 position);

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    /// After Init: gives it its hits when the unit has no stat for them.
    void SetBaseAttackCount();

private:
    Ref<Enemy> PickRandomFromNearest(int count);
    Ref<Enemy> FindNextTarget();
    /// Without another enemy in reach it fades, and answers false.
    bool JumpOn();
    void AttackTarget(Ref<Enemy> enemy);
    void Shock(Ref<Enemy> enemy);
    void DespawnWithFade();

    float Speed = 10.f;
    int _candidateCount = 5;
    Ref<engine::ParticleSystem> _particle;

    int _attackCount = 0;
    int _maxAttackCount = 0;
    bool _isDespawning = false;
    std::vector<Ref<Enemy>> _hitEnemies;
    std::vector<Ref<Enemy>> _candidates;
};

/// A patch of the bolt's fire trail. It burns hotter with the cloud tower's trail cards.
class Missile_Tower7_4 final : public TrailZone {
public:
    static constexpr std::string_view kTemplate = "Tower7_Missile_4";

    void InitTrail(Ref<Acter> acter, Ref<IHitProtector> protector);
};

}  // namespace game
