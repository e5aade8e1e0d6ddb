/*
 * Each frame a shot looks ahead for the dome, then either strikes it and despawns or moves on.
 * Fire places and turns the node before Init, which records the starting point for the range
 * limit.
 */
#include "game/enemies/shots/enemy_missile.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "game/battle/damage.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/damageable.h"

namespace game {

QS_COMPONENT(EnemyNonTargetMissile);

void EnemyNonTargetMissile::Fire(std::string_view templateName, Vec2 position, Vec2 direction, double atkValue) {
    const Ref<Node> shot = Battlefield::SpawnProjectile(templateName, position, base::HeadingOf(direction));
    shot->GetComponent<EnemyNonTargetMissile>()->Init(atkValue);
}

void EnemyNonTargetMissile::Bind(engine::Binder& binder) {
    binder.Field("speed", _speed);
}

void EnemyNonTargetMissile::Init(double atkValue) {
    _atkValue = atkValue;
    _spawnPosition = Position();
}

void EnemyNonTargetMissile::Update() {
    const float step = _speed * Time::DeltaTime();
    if (step <= 0) return;

    // The ray is as long as this frame's move, so a fast shot cannot jump over the dome between
    // two frames. At speed 10 and a frame of 0.02 s it reaches 0.2 units.
    const engine::RayHit hit = engine::Physics::Raycast(Position(), Up(), step, _domeLayerMask);
    // Without a dome target the hit is ignored and the shot flies on.
    if (const Ref<IDamageable> dome = hit ? Battlefield::DomeTarget() : nullptr) {
        SetPosition(hit.point);
        return Attack(*dome);
    }
    GetNode()->Translate(Up() * step);
    if (base::SqrLength(Position() - _spawnPosition) > MaxTravelDistance * MaxTravelDistance)
        engine::Despawn(GetNode());
}

void EnemyNonTargetMissile::Attack(IDamageable& dome) {
    dome.Hit(Damage({}, {}, _atkValue), Position());
    engine::Despawn(GetNode());
}

}  // namespace game
