/*
 * Walks an enemy until the dome is within its range, then attacks instead of stepping; a released
 * shot flies from its position towards AimPoint(), and none is fired when that gives no target.
 */
#include "game/enemies/kinds/shooter.h"

#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/shots/enemy_missile.h"

namespace game {

void Shooter::Move() {
    UpdateAttackRangeState(IsDomeWithinAttackRange());
    if (IsInAttackRange()) return Attack();
    if (!IsAttackPlaying()) View().Play(ePlayAni::Move);
    Step();
}

std::optional<Vec2> Shooter::AimPoint() const {
    return Battlefield::DomePosition();
}

void Shooter::FireMissile() {
    if (const std::optional<Vec2> target = AimPoint()) {
        EnemyNonTargetMissile::Fire(_missilePrefabName, Position(), *target - Position(), MissileDamage());
    }
}

}  // namespace game
