#pragma once

#include <string_view>

#include "base/math.h"

/// The small values that layouts are written in. All lengths are canvas units.
namespace engine {

/// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

/// How an element gets its width or height: "96", "fill" or "auto".
struct Extent {
    enum class Mode { Unset, Fixed, Fill, Auto };

    Mode mode = Mode::Unset;
    float units = 0;

    static constexpr Extent Fixed(float units) { return {Mode::Fixed, units}; }
    static constexpr Extent Fill() { return {Mode::Fill}; }
    static constexpr Extent Auto() { return {Mode::Auto}; }
    bool operator==(const Extent&) const = default;
};

/// "width height", or one extent for both.
struct Extents {
    Extent x;
    Extent y;

    Extent& operator[](Axis axis) { return axis == kAxisX ? x : y; }
    const Extent& operator[](Axis axis) const { return axis == kAxisX ? x : y; }
};

/// Room on the four sides: "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    base::Vec2 low{};   ///< Left and bottom.
    base::Vec2 high{};  ///< Right and top.

    base::Vec2 Total() const { return low + high; }
    base::Rect Shrink(const base::Rect& area) const { return {area.min + low, area.max - high}; }
};

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1): "center", "top", "bottom-left", ... or "x y".
struct Alignment {
    base::Vec2 point{0.5f, 0.5f};
};

bool ParseAttribute(std::string_view text, Extent& extent);
bool ParseAttribute(std::string_view text, Extents& extents);
bool ParseAttribute(std::string_view text, Insets& insets);
bool ParseAttribute(std::string_view text, Alignment& alignment);

}  // namespace engine
