/*
 * Turns one sprite element into engine metadata and a standalone SVG string, then renders that
 * string with librsvg on demand. The constructor does the reading and refusing: it writes the
 * shapes first, then resolves each setting through the chain of `from` originals. Rasterize uses
 * only the stored text, name and size, so one Drawing can be rendered repeatedly at different
 * densities without the sources.
 */
#include "pack/art/drawing.h"

#include "common/cairo_canvas.h"
#include "pack/art/svg_writer.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <set>

namespace pack {
namespace {

const std::set<std::string_view> kSpriteAttributes = {"name", "size", "box",  "pivot",     "slice",
                                                      "from", "swap", "zoom", "resolution"};

/// A sprite's area in the coordinates of its shapes, which have y down.
struct Box {
    float x, y, width, height;
};

/// The nearest element that has one of the attributes: the sprite, those it is made from, or the root of its file.
pugi::xml_node Owner(const ArtSources& sources, pugi::xml_node sprite, std::initializer_list<const char*> attributes) {
    // The attributes are tested as a group, so a `size` on a derived sprite hides a `box` on its
    // original.
    for (const char* attribute : attributes) {
        if (sprite.attribute(attribute)) return sprite;
    }
    const pugi::xml_attribute from = sprite.attribute("from");
    // The file root is returned even when it lacks the attributes, so callers must handle absence.
    // A derived sprite falls back to the root of its last original's file, not of its own.
    return from ? Owner(sources, sources.FindSprite(from.value()), attributes) : sprite.parent();
}

std::vector<float> Inherited(const ArtSources& sources, pugi::xml_node sprite, const char* attribute,
                             std::initializer_list<int> counts) {
    return sources.Numbers(Owner(sources, sprite, {attribute}), attribute, counts);
}

Box ReadBox(const ArtSources& sources, pugi::xml_node sprite) {
    const pugi::xml_node owner = Owner(sources, sprite, {"box", "size"});
    // When one element has both, the box wins.
    if (const auto box = sources.Numbers(owner, "box", {4}); !box.empty()) return {box[0], box[1], box[2], box[3]};
    const std::vector<float> size = sources.Numbers(owner, "size", {1, 2});
    if (size.empty()) sources.Fail(sprite, "a sprite needs a size or a box");
    // A size centres the box on the origin: "40 20" gives x -20, y -10, 40 by 20. With a single
    // number front and back are the same value, so "40" gives a square.
    return {-size.front() / 2, -size.back() / 2, size.front(), size.back()};
}

engine::SpriteBorder ReadBorder(const ArtSources& sources, pugi::xml_node sprite, float zoom) {
    const std::vector<float> slice = Inherited(sources, sprite, "slice", {1, 2, 4});
    if (slice.empty()) return {};
    // The index wraps round, so one number serves all four sides and "8 4" becomes 8, 4, 8, 4.
    // Zoom is applied because data.size is zoomed too.
    const auto side = [&](std::size_t index) { return slice[index % slice.size()] * zoom; };
    return {side(0), side(1), side(2), side(3)};
}

}  // namespace

Drawing::Drawing(const ArtSources& sources, pugi::xml_node sprite) {
    for (const pugi::xml_attribute attribute : sprite.attributes()) {
        if (!kSpriteAttributes.contains(attribute.name())) {
            sources.Fail(sprite, fmt::format("a sprite has no attribute '{}'", attribute.name()));
        }
    }
    // First, since it refuses the missing and circular originals that the look-ups below would follow.
    const std::string shapes = WriteSvgShapes(sources, sprite);
    const Box box = ReadBox(sources, sprite);
    const float zoom = sources.Number(Owner(sources, sprite, {"zoom"}), "zoom", 1);
    resolution = sources.Number(Owner(sources, sprite, {"resolution"}), "resolution", 1);
    // The pivot below divides by the width and height, so this check has to come before it.
    if (std::min({box.width, box.height, zoom, resolution}) <= 0) sources.Fail(sprite, "the sprite has no area");

    data.name = sprite.attribute("name").value();
    data.atlas = sources.FileOf(sprite).atlas;
    data.size = {box.width * zoom, box.height * zoom};
    if (const auto pivot = Inherited(sources, sprite, "pivot", {2}); !pivot.empty()) {
        // The pivot becomes a fraction of the box, with y turned upwards. In the box "-20 -10 40
        // 20", the pivot "0 10" gives x 20/40 = 0.5 and y 1 - 20/20 = 0, the bottom edge.
        data.pivot = {(pivot[0] - box.x) / box.width, 1 - (pivot[1] - box.y) / box.height};
    }
    data.border = ReadBorder(sources, sprite, zoom);
    if (data.border.left + data.border.right > data.size.x || data.border.top + data.border.bottom > data.size.y) {
        sources.Fail(sprite, "the slice is larger than the sprite");
    }
    // The viewBox stays in unzoomed shape coordinates; zoom reaches the picture only through
    // data.size in Rasterize.
    svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", box.x,
        box.y, box.width, box.height, shapes);
}

engine::Bitmap Drawing::Rasterize(float density) const {
    // Each side is rounded on its own and kept at one pixel or more. The SVG's
    // preserveAspectRatio="none" stretches the drawing to fill the rounded size, so no empty strip
    // is left along an edge.
    const auto pixels = [&](float length) { return std::max(1, static_cast<int>(std::lround(length * density))); };
    const int width = pixels(data.size.x);
    const int height = pixels(data.size.y);
    const tools::CairoCanvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.Pen(), &viewport, &error)) {
        throw std::runtime_error(fmt::format("sprite '{}' cannot be drawn: {}", data.name, error->message));
    }
    return canvas.ToBitmap();
}

}  // namespace pack
