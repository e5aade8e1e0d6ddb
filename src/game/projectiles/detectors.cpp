#include "game/projectiles/detectors.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_module_damageable.h"

namespace game {

QS_COMPONENT(CircleDetector);
QS_COMPONENT(ConeDetector);
QS_COMPONENT(BoxDetector);

namespace {

constexpr float kOnTheApex = 0.0001f;

bool IsDetectable(IDamageable& target, bool ignoreStealthFilter) {
    if (const Ref<Enemy> enemy = target.Entity()) return ignoreStealthFilter || !enemy->IsStealth();
    // A part that belongs to no enemy at the moment has nowhere to pass a hit on to.
    return !dynamic_cast<EnemyModuleDamageable*>(&target);
}

}  // namespace

void IDetector::Bind(engine::Binder& binder) {
    binder.Field("enemyLayer", enemyLayer);
}

template <class T>
void IDetector::Detect(std::vector<Ref<T>>& buffer, float scale, bool ignoreStealthFilter) {
    buffer.clear();
    FindColliders(_hitBuffer, scale);
    for (const auto& collider : _hitBuffer) {
        const Ref<T> found = OwnerInParent<T>(*collider);
        if (!found || !IsDetectable(*found, ignoreStealthFilter)) continue;
        if (std::find(buffer.begin(), buffer.end(), found) == buffer.end()) buffer.push_back(found);
    }
}

template void IDetector::Detect(std::vector<Ref<IDamageable>>&, float, bool);
template void IDetector::Detect(std::vector<Ref<Enemy>>&, float, bool);

void CircleDetector::Bind(engine::Binder& binder) {
    IDetector::Bind(binder);
    binder.Field("radius", radius);
}

void CircleDetector::FindColliders(engine::Physics::Colliders& found, float scale) const {
    engine::Physics::OverlapCircle(Position(), radius * scale, enemyLayer, found);
}

void ConeDetector::Bind(engine::Binder& binder) {
    IDetector::Bind(binder);
    binder.Field("coneRadius", coneRadius);
    binder.Field("coneAngle", coneAngle);
}

void ConeDetector::FindEnemiesInCone(engine::Physics::Colliders& outBuffer, float scale) const {
    const Vec2 apex = Position();
    const Vec2 axis = GetNode()->Right();
    engine::Physics::OverlapCircle(apex, coneRadius * scale, enemyLayer, outBuffer);
    std::erase_if(outBuffer, [&](const Ref<engine::Collider>& collider) {
        const Vec2 offset = collider->Position() - apex;
        const float distance = base::Length(offset);
        if (distance < kOnTheApex) return false;
        const float slack = std::atan2(base::Length(collider->Bounds().Size()) / 2, distance) * base::kRadToDeg;
        return base::AngleBetween(axis, offset) > coneAngle / 2 + slack;
    });
}

void BoxDetector::Bind(engine::Binder& binder) {
    IDetector::Bind(binder);
    binder.Field("boxSize", boxSize);
}

void BoxDetector::FindColliders(engine::Physics::Colliders& found, float scale) const {
    engine::Physics::OverlapBox(Position(), boxSize * scale, Rotation(), enemyLayer, found);
}

}  // namespace game
