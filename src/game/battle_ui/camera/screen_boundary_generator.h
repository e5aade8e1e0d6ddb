// The walls that shots bounce off: three boxes on the layer "Wall" that stay just outside the top, left and right edges
// of the battle's view. There is none at the bottom.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace game {

class ScreenBoundaryGenerator final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void PlaceWalls();

    float colliderThickness = 1;
    Ref<engine::BoxCollider> _top;
    Ref<engine::BoxCollider> _left;
    Ref<engine::BoxCollider> _right;
    Ref<engine::Camera> mainCamera;
    base::Rect _lastView{};
};

}  // namespace game
