/*
 * Passes hits on a body part to whatever it is bound to, by default the enemy above it.
 */
#include "game/enemies/enemy_module_damageable.h"

#include "engine/scene/binder.h"
#include "game/enemies/enemy.h"

namespace game {

QS_COMPONENT(EnemyModuleDamageable);

void EnemyModuleDamageable::Awake() {
    Init(GetComponentInParent<Enemy>());
}

Ref<Enemy> EnemyModuleDamageable::Entity() {
    return _damageable ? _damageable->Entity() : nullptr;
}

void EnemyModuleDamageable::Hit(Damage& damage, Vec2 hitPoint) {
    // Without a binding the hit is dropped.
    if (_damageable) _damageable->Hit(damage, hitPoint);
}

}  // namespace game
