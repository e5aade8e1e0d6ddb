/*
 * Holds the size of the picture in one engine service and derives from it the mappings between
 * canvas units, screen points and draw list pixels. Nothing derived is stored, so a resize takes
 * effect at the next call.
 */
#include "engine/render/screen.h"

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"

namespace engine {
namespace {

struct ScreenState {
    PixelSize size{static_cast<int>(Screen::kCanvasSize.x), static_cast<int>(Screen::kCanvasSize.y)};
    Event<> onResized;
};

ScreenState& State() {
    return Engine::Service<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().size.width;
}

int Screen::Height() {
    return State().size.height;
}

void Screen::Resize(PixelSize size) {
    // Neither side can become zero, since `CanvasScale` is a divisor in `AreaOnCanvas`.
    if (size.width <= 0 || size.height <= 0 || size == State().size) return;
    State().size = size;
    OnResized().Dispatch();
}

Event<>& Screen::OnResized() {
    return State().onResized;
}

float Screen::CanvasScale() {
    return std::min(Size().x / kCanvasSize.x, Size().y / kCanvasSize.y);
}

// On a 1080 x 2400 screen the scale is min(1, 1.25) = 1 and the origin (0, 240), half the spare
// height.
base::Affine Screen::CanvasToScreen() {
    const float scale = CanvasScale();
    return {base::kRight * scale, base::kUp * scale, (Size() - kCanvasSize * scale) / 2.f};
}

base::Rect Screen::AreaOnCanvas() {
    return base::Rect::Around(kCanvasSize / 2.f, Size() / CanvasScale());
}

base::Affine Screen::ScreenToPixels() {
    return {base::kRight, base::kDown, {0.f, Size().y}};
}

Bitmap Screen::Capture() {
    return Engine::Service<Display>().Capture(PaintFrame(), State().size);
}

}  // namespace engine
