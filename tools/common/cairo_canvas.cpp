/*
 * Copies pictures between the engine's bitmaps and Cairo's image surfaces, one word for each
 * pixel. Drawing happens through the pen in between.
 */
#include "common/cairo_canvas.h"

#include <algorithm>
#include <stdexcept>

namespace tools {
namespace {

// Cairo keeps a pixel as one premultiplied ARGB word, and rows of such words need no padding.

std::uint32_t* Words(cairo_surface_t* surface) {
    // Finishes pending drawing, so that the memory holds all of it before it is accessed directly.
    cairo_surface_flush(surface);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
}

// Opaque red, {255, 0, 0, 255}, becomes 0xFFFF0000.
std::uint32_t ToWord(engine::Pixel pixel) {
    return static_cast<std::uint32_t>(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
}

engine::Pixel ToPixel(std::uint32_t word) {
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _pen(cairo_create(Surface()), cairo_destroy) {
    // Cairo returns an object in an error state instead of null, and a pen takes over the error of
    // its surface, so this one check covers both.
    if (const cairo_status_t status = cairo_status(Pen())) throw std::runtime_error(cairo_status_to_string(status));
}

CairoCanvas::CairoCanvas(const engine::Bitmap& bitmap) : CairoCanvas(bitmap.Width(), bitmap.Height()) {
    std::transform(bitmap.Pixels().begin(), bitmap.Pixels().end(), Words(Surface()), ToWord);
    // Tells Cairo that its memory was changed behind its back; without this it may draw from stale
    // copies.
    cairo_surface_mark_dirty(Surface());
}

engine::Bitmap CairoCanvas::ToBitmap() const {
    engine::Bitmap bitmap(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    const std::uint32_t* words = Words(Surface());
    std::transform(words, words + bitmap.Pixels().size(), bitmap.Pixels().begin(), ToPixel);
    return bitmap;
}

}  // namespace tools
