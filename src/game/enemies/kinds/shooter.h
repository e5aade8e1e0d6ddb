#pragma once

#include "game/enemies/enemy.h"

namespace game {

/// An enemy that stops at its attack range above the dome and fires from there.
class Shooter : public Enemy {
public:
    /// The shot is a template of the projectile pool.
    Shooter(std::string_view missilePrefabName, eFx deathFx) : Enemy(deathFx), _missilePrefabName(missilePrefabName) {}

protected:
    void Move() override;
    void ReleaseAttack() override { FireMissile(); }
    void FireMissile();
    /// None: there is nothing to shoot at.
    virtual std::optional<Vec2> AimPoint() const;
    virtual double MissileDamage() const { return GetEffectiveAttackValue(); }

private:
    std::string_view _missilePrefabName;
};

}  // namespace game
