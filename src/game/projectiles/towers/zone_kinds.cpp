/*
 * Provides the shared behaviour of lasting zones: a repeated short slow, a bouncing course, and
 * trail patches with a common cooldown per enemy. Bind has to link the root before a range or
 * scale is set, since both resize that node along with the detector.
 */
#include "game/projectiles/towers/zone_kinds.h"

#include "base/random.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"

namespace game {

void SlowingField::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("root", _root);
}

void SlowingField::SetRange(float range) {
    _visualScale = range;
    _root->SetLocalScale(range);
    if (_detector) _detector->SetPrimaryRange(range);
}

engine::Routine SlowingField::KeepSlowing() {
    // Without a detector the routine ends at once.
    while (_detector) {
        _detector->Detect(_enemiesInside);
        for (const auto& enemy : _enemiesInside) {
            if (!enemy->IsDead()) Inflict(*enemy, eBuff::SHORT_SLOW);
        }
        co_await engine::Delay(ShortSlowApplyInterval);
    }
}

Drift Drift::Start(float objectRadius) {
    return {engine::Engine::Random().OnUnitCircle(), objectRadius};
}

int Drift::Advance(Node& body, float distance) {
    Vec2 position = body.Position() + direction * distance;
    base::Rect room = CameraManager::View();
    // The floor is the dome's height under the new x, not the lower edge of the view.
    room.min.y = InGameManager::Inst()->GetYOnDome(position.x);

    int bounces = 0;
    for (const int axis : {0, 1}) {
        const float low = room.min[axis] + objectRadius;
        const float high = room.max[axis] - objectRadius;
        // Turns only a body that is moving outwards, so one already on its way back is not flipped
        // again. With an edge at 10 and a radius of 1, reaching 9.3 turns it and puts it at 9. A
        // corner counts as two bounces.
        if ((position[axis] > high && direction[axis] > 0) || (position[axis] < low && direction[axis] < 0)) {
            direction[axis] = -direction[axis];
            ++bounces;
        }
        position[axis] = base::Clamp(position[axis], low, high);
    }
    body.SetPosition(position);
    return bounces;
}

void TrailCooldown::ResetTrailCooldown(float seconds) {
    _hitProtectedEnemies.clear();
    _cooldown = seconds;
}

bool TrailCooldown::CanHit(Ref<Enemy> enemy) {
    const auto lastHit = _hitProtectedEnemies.find(enemy);
    // With a cooldown of 0.5 s, an enemy struck at 10 s can be struck again from 10.5 s.
    return lastHit == _hitProtectedEnemies.end() || Time::Now() - lastHit->second >= _cooldown;
}

void TrailZone::Bind(engine::Binder& binder) {
    AreaStrikeMissile::Bind(binder);
    binder.Link("root", _root);
}

void TrailZone::SetScale(float size) {
    _root->SetLocalScale(size);
    if (_detector) _detector->SetPrimaryRange(size);
}

void TrailZone::Attack(Ref<IDamageable>) {
    if (Detect().empty()) return;
    Damage damage = GetDamage({.damage = _trailburnRate});
    for (const auto& victim : DetectBuffer) {
        if (_protector) {
            const Ref<Enemy> enemy = victim->Entity();
            // Under a protector, a victim that is no enemy is passed over; without one, everything
            // detected is hit.
            if (!enemy || !_protector->CanHit(enemy)) continue;
            _protector->RegisterHit(enemy);
        }
        victim->Hit(damage, Position());
    }
}

}  // namespace game
