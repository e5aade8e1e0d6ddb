#pragma once

#include "engine/render/bitmap.h"

#include <cairo.h>

#include <memory>

namespace tools {

/// A Cairo surface and the pen that draws on it, convertible from and to the engine's bitmaps.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);
    explicit CairoCanvas(const engine::Bitmap& bitmap);

    cairo_surface_t* Surface() const { return _surface.get(); }
    cairo_t* Pen() const { return _pen.get(); }
    engine::Bitmap ToBitmap() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

}  // namespace tools
