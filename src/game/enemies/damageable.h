#pragma once

#include "game/prelude.h"

namespace game {

class Damage;
class Enemy;

/// Anything that can be hit: the enemies, their parts and the dome.
class IDamageable {
public:
    virtual double Health() const = 0;
    virtual void SetHealth(double health) = 0;
    /// The enemy behind it. The dome has none.
    virtual Ref<Enemy> Entity() = 0;
    /// The record is aimed at this target and its value worked out afresh, so one record serves many hits.
    virtual void Hit(Damage& damage, Vec2 hitPoint) = 0;
    void Hit(Damage&& damage, Vec2 hitPoint) { Hit(damage, hitPoint); }

protected:
    ~IDamageable() = default;
};

}  // namespace game
