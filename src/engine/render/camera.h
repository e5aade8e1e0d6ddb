#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The upright, orthographic view of the world, centred on its node. Attributes: `size`, `background`, `depth`.
///
/// Viewport points run from (0, 0) at the bottom left of the view to (1, 1). For screen and canvas points see Screen.
class Camera final : public Component {
public:
    /// At this size a pixel of art is a canvas unit.
    static constexpr float kDefaultSize = 5.f;

    /// The one that the world is painted with: of the enabled cameras the deepest, and of equals the latest.
    static Ref<Camera> Main();
    /// The main camera's mapping, or with no camera that of a default one at the origin.
    static base::Affine MainWorldToScreen();

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The part of the screen that it fills, in screen pixels.
    base::Rect ScreenRect() const;
    float Aspect() const;
    /// The part of the world that it shows; its sides are the edges of the view.
    base::Rect VisibleArea() const;

    base::Affine WorldToScreen() const;
    base::Vec2 WorldToScreenPoint(base::Vec2 point) const { return WorldToScreen().Point(point); }
    base::Vec2 ScreenToWorldPoint(base::Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
    base::Vec2 WorldToViewportPoint(base::Vec2 point) const;
    base::Vec2 ViewportToWorldPoint(base::Vec2 point) const;
    base::Vec2 WorldToCanvasPoint(base::Vec2 point) const;
    base::Vec2 CanvasToWorldPoint(base::Vec2 point) const;

    /// Half the height of the view, in world units.
    float orthographicSize = kDefaultSize;
    /// The part of the screen that it fills, as fractions from the bottom left.
    base::Rect viewport{{0.f, 0.f}, {1.f, 1.f}};
    base::Color background = base::Color::Black();
    float depth = 0.f;
};

}  // namespace engine
