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

/// A set of object ids for one search, in a table of at least twice as many slots as there can be ids. 0 is no id.
class SeenIds {
public:
    SeenIds(std::vector<int32_t>& table, std::size_t count) : _table(table) {
        std::size_t size = 32;
        while (size < 2 * count) size *= 2;
        _table.assign(size, 0);
        _mask = size - 1;
    }

    /// False if it was there already.
    bool Insert(int32_t id) {
        for (std::size_t slot = static_cast<uint32_t>(id) * 2654435769u & _mask;; slot = (slot + 1) & _mask) {
            if (_table[slot] == id) return false;
            if (_table[slot] == 0) {
                _table[slot] = id;
                return true;
            }
        }
    }

private:
    std::vector<int32_t>& _table;
    std::size_t _mask;
};

/// What one search finds before it is sorted out. A search calls nothing that searches again, so all detectors share
/// these: in a chain of blasts each blast is a detector woken from the pool, and lists of its own would be cold memory
/// written afresh every time.
struct Scratch {
    engine::Physics::Colliders colliders;
    /// The ids of the targets found so far, by hash.
    std::vector<int32_t> seenIds;
};

Scratch& SharedScratch() {
    static Scratch scratch;
    return scratch;
}

}  // namespace

void IDetector::Bind(engine::Binder& binder) {
    binder.Field("enemyLayer", enemyLayer);
}

template <class T>
void IDetector::Detect(std::vector<Ref<T>>& buffer, float scale, bool ignoreStealthFilter) {
    buffer.clear();
    Scratch& scratch = SharedScratch();
    FindColliders(scratch.colliders, scale);
    // An enemy with several colliders is found once, where the first of them is. A blast in a crowd finds a hundred.
    SeenIds seen(scratch.seenIds, scratch.colliders.size());
    for (const auto& collider : scratch.colliders) {
        const Ref<T> found = OwnerInParent<T>(*collider);
        if (!found || !IsDetectable(*found, ignoreStealthFilter)) continue;
        if (seen.Insert(found.Id())) buffer.push_back(found);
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
