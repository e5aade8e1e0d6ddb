#pragma once

#include "base/math.h"
#include "engine/async/event.h"
#include "engine/render/pixel_size.h"

namespace engine {

class Bitmap;

/// The picture that the game fills: the window's, or 1080 x 1920 in a run without one.
///
/// Screen points are pixels from the bottom left. The canvas is a 1080 x 1920 area, also counted from its bottom left,
/// that is scaled to fit the screen and centred in it.
class Screen {
public:
    static constexpr base::Vec2 kCanvasSize{1080.f, 1920.f};

    static int Width();
    static int Height();
    static base::Vec2 Size() { return {Width(), Height()}; }
    static float Aspect() { return Size().x / Size().y; }
    /// The frame loop reports this.
    static void Resize(PixelSize size);
    static Event<>& OnResized();

    /// Screen pixels for each canvas unit.
    static float CanvasScale();
    static base::Affine CanvasToScreen();
    static base::Vec2 ScreenToCanvas(base::Vec2 point) { return CanvasToScreen().Inverse().Point(point); }
    /// The whole screen in canvas units: the canvas, and what a screen of another shape shows beside it.
    static base::Rect AreaOnCanvas();
    /// To the pixels of a draw list, which count from the top left. It is its own inverse.
    static base::Affine ScreenToPixels();

    /// Draws the game as it stands, with or without a window.
    static Bitmap Capture();
};

}  // namespace engine
