// Where a wave's enemies appear. A wave names a group by its pattern, and its enemies take the group's points in turn.
#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

QS_ENUM(eSpawnPointType, Point, Circle, Rectangle);

/// A spot, or a circle or rectangle to pick a spot from.
class SpawnPointBase final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    Vec2 GetSpawnPosition() const;

private:
    eSpawnPointType _type = eSpawnPointType::Point;
    float _radius = 1.f;
    Vec2 _rectSize{1.f, 1.f};
};

class SpawnPointGroup final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    const std::string& PatternType() const { return _patternType; }
    void ResetIndex() { _currentIndex = 0; }
    /// The group's own position when it has no points.
    Vec2 GetNextSpawnPosition();

private:
    std::string _patternType;
    std::vector<Ref<SpawnPointBase>> _points;
    size_t _currentIndex = 0;
};

}  // namespace game
