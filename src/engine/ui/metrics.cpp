/*
 * Reads layout values from attribute text. The composite forms hand their pieces to simpler
 * overloads, and text that can't be read gives false, by which time the output may already be
 * partly overwritten.
 */
#include "engine/ui/metrics.h"

#include "engine/scene/element.h"

namespace engine {

bool ParseAttribute(std::string_view text, Extent& extent) {
    extent = text == "fill" ? Extent::Fill() : text == "auto" ? Extent::Auto() : Extent::Fixed(0);
    return extent.mode != Extent::Mode::Fixed || ParseAttribute(text, extent.units);
}

bool ParseAttribute(std::string_view text, Extents& extents) {
    const std::vector<std::string_view> words = SplitWords(text);
    return (words.size() == 1 || words.size() == 2) && ParseAttribute(words.front(), extents.x) &&
           ParseAttribute(words.back(), extents.y);
}

bool ParseAttribute(std::string_view text, Insets& insets) {
    std::vector<float> sides;
    if (!ParseAttribute(text, sides) || sides.empty() || sides.size() == 3 || sides.size() > 4) return false;
    // The index wraps round, so that fewer values serve all four sides: "10 20" gives left 10, top
    // 20, right 10 and bottom 20. Three values are refused above, as wrapping would give the
    // bottom the left's value.
    const auto side = [&](size_t index) { return sides[index % sides.size()]; };
    insets = {.low = {side(0), side(3)}, .high = {side(2), side(1)}};
    return true;
}

bool ParseAttribute(std::string_view text, Alignment& alignment) {
    static constexpr std::pair<std::string_view, base::Vec2> kNamed[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [name, point] : kNamed) {
        if (text != name) continue;
        alignment.point = point;
        return true;
    }
    return ParseAttribute(text, alignment.point);
}

}  // namespace engine
