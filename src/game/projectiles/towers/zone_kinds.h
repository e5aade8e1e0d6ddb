// Kinds of lasting zone that several towers share: the field that keeps enemies slow, the zone that wanders, and the
// trail of patches that take turns.
#pragma once

#include <unordered_map>

#include "game/projectiles/flight_kinds.h"

namespace game {

/// A round field whose picture is drawn for a radius of 1.
class SlowingField : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;

protected:
    void SetRange(float range);
    /// Never ends. The slow is a short one, so it wears off soon after an enemy has left.
    engine::Routine KeepSlowing();

    Ref<Node> _root;
    float _visualScale = 1.f;

private:
    static constexpr float ShortSlowApplyInterval = 0.05f;

    std::vector<Ref<Enemy>> _enemiesInside;
};

/// A straight course that bounces off the screen's edges and the dome.
struct Drift {
    /// In a random direction. The body keeps this far from what it bounces off.
    static Drift Start(float objectRadius);
    /// Returns how many times it bounced.
    int Advance(Node& body, float distance);

    Vec2 direction{1.f, 0.f};
    float objectRadius = 0.f;
};

/// When each enemy was last struck by a projectile's trail.
class TrailCooldown : public IHitProtector {
public:
    bool CanHit(Ref<Enemy> enemy) final;
    void RegisterHit(Ref<Enemy> enemy) final { _hitProtectedEnemies[enemy] = Time::Now(); }

protected:
    void ResetTrailCooldown(float seconds);

private:
    std::unordered_map<Ref<Enemy>, double> _hitProtectedEnemies;
    float _cooldown = 0.f;
};

/// One patch of a trail. Where patches overlap they do not add up, since each asks the projectile that dropped them.
class TrailZone : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void Attack(Ref<IDamageable>) override;

protected:
    void SetScale(float size);

    Ref<IHitProtector> _protector;
    double _trailburnRate = 1;

private:
    Ref<Node> _root;
};

}  // namespace game
