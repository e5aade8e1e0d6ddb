#pragma once

#include "engine/scene/component.h"
#include "game/enemies/damageable.h"

namespace game {

/// Goes beside a collider below an enemy's root, and makes hits on that part land on the enemy.
class EnemyModuleDamageable final : public engine::Component, public IDamageable {
public:
    /// Binds the enemy above it.
    void Awake() override;
    void Init(Ref<IDamageable> damageable) { _damageable = damageable; }

    double Health() const override { return _damageable->Health(); }
    void SetHealth(double health) override { _damageable->SetHealth(health); }
    Ref<Enemy> Entity() override;
    using IDamageable::Hit;
    void Hit(Damage& damage, Vec2 hitPoint) override;

private:
    Ref<IDamageable> _damageable;
};

}  // namespace game
