/*
 * Maps between the world, the screen and the viewport for cameras, and picks the one to paint
 * with. Enabled cameras enter themselves in a shared list and leave it when disabled, and `Main`
 * searches that list at each call. The screen mappings go through `Projection`, the viewport ones
 * through `VisibleArea`, and both work from the node's position and `orthographicSize`.
 */
#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/binder.h"

namespace engine {

using base::Affine;
using base::Rect;
using base::Vec2;

namespace {

struct EnabledCameras {
    std::vector<Camera*> all;
};

// Scales world units to pixels and puts `centre` in the middle of the rectangle. With a size of 5
// and a rectangle 1000 pixels high, a unit is 1000 / (2 * 5) = 100 pixels.
Affine Projection(Vec2 centre, float orthographicSize, const Rect& screenRect) {
    const float scale = screenRect.Height() / (2.f * orthographicSize);
    return {base::kRight * scale, base::kUp * scale, screenRect.Center() - centre * scale};
}

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Engine::Service<EnabledCameras>().all) {
        // Equal depths replace the earlier choice, so the camera enabled last wins.
        if (!main || camera->depth >= main->depth) main = camera;
    }
    return main;
}

Affine Camera::MainWorldToScreen() {
    const Ref<Camera> main = Main();
    return main ? main->WorldToScreen() : Projection({}, kDefaultSize, {{}, Screen::Size()});
}

void Camera::Bind(Binder& binder) {
    binder.Field("size", orthographicSize);
    binder.Field("background", background);
    binder.Field("depth", depth);
}

void Camera::OnEnable() {
    Engine::Service<EnabledCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::Service<EnabledCameras>().all, this);
}

Rect Camera::ScreenRect() const {
    const Vec2 screen = Screen::Size();
    return {viewport.min * screen, viewport.max * screen};
}

float Camera::Aspect() const {
    const Rect area = ScreenRect();
    return area.Width() / area.Height();
}

Rect Camera::VisibleArea() const {
    // The height is twice the size and the width follows the aspect: size 5 at 9:16 shows 5.625 by
    // 10 units.
    return Rect::Around(Position(), Vec2(Aspect(), 1.f) * (2.f * orthographicSize));
}

Affine Camera::WorldToScreen() const {
    return Projection(Position(), orthographicSize, ScreenRect());
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
    const Rect area = VisibleArea();
    return (point - area.min) / area.Size();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 point) const {
    const Rect area = VisibleArea();
    return area.min + point * area.Size();
}

Vec2 Camera::WorldToCanvasPoint(Vec2 point) const {
    return Screen::ScreenToCanvas(WorldToScreenPoint(point));
}

Vec2 Camera::CanvasToWorldPoint(Vec2 point) const {
    return ScreenToWorldPoint(Screen::CanvasToScreen().Point(point));
}

QS_COMPONENT(Camera);

}  // namespace engine
