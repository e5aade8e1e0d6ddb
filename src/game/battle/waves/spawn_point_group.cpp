/*
 * Turns a request for a spawn place into a position in two steps: the group chooses whose turn it
 * is, and that point picks a spot within its own shape. The turn is kept in the group between
 * calls, until ResetIndex.
 */
#include "game/battle/waves/spawn_point_group.h"

#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(SpawnPointBase);
QS_COMPONENT(SpawnPointGroup);

void SpawnPointBase::Bind(engine::Binder& binder) {
    binder.Field("shape", _type);
    binder.Field("radius", _radius);
    binder.Field("rectSize", _rectSize);
}

Vec2 SpawnPointBase::GetSpawnPosition() const {
    base::Random& random = engine::Engine::Random();
    const Vec2 half = _rectSize / 2.f;
    switch (_type) {
        case eSpawnPointType::Rectangle:
            // The size is the full extent, centred on the node: 4 by 2 reaches 2 sideways and 1 up
            // or down.
            return Position() + Vec2{random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
        case eSpawnPointType::Circle: return Position() + random.InsideUnitCircle() * _radius;
        case eSpawnPointType::Point: break;
    }
    return Position();
}

void SpawnPointGroup::Bind(engine::Binder& binder) {
    binder.Field("patternType", _patternType);
    binder.Link("points", _points);
}

Vec2 SpawnPointGroup::GetNextSpawnPosition() {
    if (_points.empty()) return Position();
    // Uses the old index and stores the next, wrapping round: 0, 1, 2, 0 for three points.
    return _points[std::exchange(_currentIndex, (_currentIndex + 1) % _points.size())]->GetSpawnPosition();
}

}  // namespace game
