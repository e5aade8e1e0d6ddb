/*
 * Fits three box colliders around the camera's visible area when enabled, and again in LateUpdate
 * once that area differs from the last one seen. Without a camera the component turns itself off,
 * and enabling it again repeats the lookup.
 */
#include "game/battle_ui/camera/screen_boundary_generator.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/battle_ui/camera_manager.h"

namespace game {

QS_COMPONENT(ScreenBoundaryGenerator);

void ScreenBoundaryGenerator::Bind(engine::Binder& binder) {
    binder.Field("colliderThickness", colliderThickness);
    binder.Link("top", _top);
    binder.Link("left", _left);
    binder.Link("right", _right);
}

void ScreenBoundaryGenerator::OnEnable() {
    mainCamera = CameraManager::IsInstantiated() ? CameraManager::MainCam() : nullptr;
    if (mainCamera) return PlaceWalls();
    framework::kiv::LogError("메인 카메라를 찾을 수 없거나 Orthographic 카메라가 아닙니다!");
    SetEnabled(false);
}

void ScreenBoundaryGenerator::LateUpdate() {
    if (!mainCamera) return SetEnabled(false);
    if (mainCamera->VisibleArea() != _lastView) PlaceWalls();
}

void ScreenBoundaryGenerator::PlaceWalls() {
    const base::Rect view = _lastView = mainCamera->VisibleArea();
    const auto place = [&](engine::BoxCollider& wall, Vec2 side, Vec2 size) {
        // Half the view plus half the thickness puts the inner face on the edge: height 10 and
        // thickness 1 place the top wall 5.5 above the centre.
        wall.SetPosition(view.Center() + side * (view.Size() + colliderThickness) * 0.5f);
        wall.SetSize(size);
    };
    place(*_top, base::kUp, {view.Width(), colliderThickness});
    place(*_left, base::kLeft, {colliderThickness, view.Height()});
    place(*_right, base::kRight, {colliderThickness, view.Height()});
}

}  // namespace game
