/*
 * Measures and places children in rows, columns and grids. The content functions tell how much
 * room the children want, and Arrange gives each child a rectangle within the area it is handed.
 * Stacks settle widths before heights, since a child's height may depend on its width. Y grows
 * upwards, so columns and grid rows are counted down from the top.
 */
#include "engine/ui/layouts.h"

#include <algorithm>

#include "engine/scene/binder.h"

namespace engine {

using base::Vec2;

QS_COMPONENT_AS(RowLayout, "Row");
QS_COMPONENT_AS(ColumnLayout, "Column");
QS_COMPONENT_AS(GridLayout, "Grid");

// Solves n * each + (n - 1) * gap <= room for n. With room 320, each 100 and gap 10, 330.01 / 110
// gives 3; without the slack, a room rounded to 319.999 would give 2.
int CountThatFits(float room, float each, float gap) {
    constexpr float kSlack = 0.01f;
    return each + gap > 0 ? std::max(1, base::FloorToInt((room + gap + kSlack) / (each + gap))) : 1;
}

void StackLayout::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Field("gap", _gap);
    binder.Field("align", _align);
}

void StackLayout::SetGap(float gap) {
    _gap = gap;
    GetRect()->MarkDirty();
}

float StackLayout::ContentWidth() const {
    std::vector<Slot> slots;
    for (RectTransform* child : GetRect()->FlowChildren()) slots.push_back({child, {child->PreferredWidth(), 0}});
    return LengthOf(slots, kAxisX);
}

float StackLayout::ContentHeight(float width) const {
    return LengthOf(SizeChildren(width, std::nullopt), kAxisY);
}

float StackLayout::LengthOf(const std::vector<Slot>& slots, Axis axis) const {
    // This is the gaps alone; lengths and margins are added child by child.
    float sum = LengthOfRun(static_cast<int>(slots.size()), 0, _gap);
    float longest = 0;
    for (const Slot& slot : slots) {
        const float length = slot.size[axis] + slot.rect->Margin().Total()[axis];
        sum += length;
        longest = std::max(longest, length);
    }
    return axis == _axis ? sum : longest;
}

float StackLayout::GrowthOf(const RectTransform& child) const {
    // An explicit `grow` wins over the extent, even when it is 0.
    return child.Grow().value_or(child.GetExtent(_axis).mode == Extent::Mode::Fill ? 1 : 0);
}

std::vector<StackLayout::Slot> StackLayout::SizeChildren(float width, std::optional<float> height) const {
    constexpr auto kAcross = Extent::Mode::Fill;
    const bool isRow = _axis == kAxisX;
    std::vector<Slot> slots;
    for (RectTransform* child : GetRect()->FlowChildren()) {
        slots.push_back({child, {isRow ? child->PreferredWidth() : child->WidthIn(width, kAcross), 0}});
    }
    if (isRow) FitAlong(slots, width);
    for (auto& [child, size] : slots) {
        size.y = isRow && height ? child->HeightIn(*height, kAcross, size.x) : child->PreferredHeight(size.x);
    }
    // Without a height there is no room to share, so a column being measured keeps its preferred
    // heights.
    if (!isRow && height) FitAlong(slots, *height);
    return slots;
}

void StackLayout::FitAlong(std::vector<Slot>& slots, float room) const {
    float growth = 0;
    float shrinkable = 0;
    for (auto& [child, size] : slots) {
        growth += GrowthOf(*child);
        // A growing child starts from nothing: its preferred length plays no part, and it gets a
        // share of what the others leave.
        if (GrowthOf(*child) > 0) size[_axis] = 0;
        if (child->CanShrink(_axis)) shrinkable += size[_axis];
    }
    const float spare = room - LengthOf(slots, _axis);
    for (auto& [child, size] : slots) {
        if (GrowthOf(*child) > 0) {
            // With 90 to spare, growths of 1 and 2 give 30 and 60. There is a single pass, so what
            // Limit changes is not shared out again.
            size[_axis] = child->Limit(_axis, spare * GrowthOf(*child) / growth);
        } else if (spare < 0 && shrinkable > 0 && child->CanShrink(_axis)) {
            // Lengths of 200 and 100 with a spare of -60 are scaled by 1 - 60 / 300 = 0.8, to 160
            // and 80.
            size[_axis] = child->Limit(_axis, size[_axis] * (1 + spare / shrinkable));
        }
    }
}

void StackLayout::Arrange(const base::Rect& area) {
    const std::vector<Slot> slots = SizeChildren(area.Width(), area.Height());
    const float length = LengthOf(slots, _axis);
    const float low = area.min[_axis] + (area.Size()[_axis] - length) * _align.point[_axis];
    float used = 0;
    for (const auto& [child, size] : slots) {
        const Vec2 outer = size + child->Margin().Total();
        Vec2 corner = area.min + (area.Size() - outer) * child->AlignSelf().value_or(_align).point;
        // Replaces what the alignment gave along the line. In a column 100 high and aligned to the
        // top, children of 20 and 30 with a gap of 10 take 60, so low is 40 and their lower edges
        // lie at 80 and 40.
        corner[_axis] = low + (_axis == kAxisX ? used : length - used - outer.y);
        corner += child->Margin().low;
        child->PlaceAt({corner, corner + size});
        used += outer[_axis] + _gap;
    }
}

void GridLayout::Bind(Binder& binder) {
    Widget::Bind(binder);
    _cell = binder.GetElement().Require<Extents>("cell");
    binder.Field("gap", _gap);
    binder.Field("columns", _columns);
    binder.Field("align", _align);
    binder.Field("centerLastRow", _centersLastRow);
    // The column count is derived from the cell's width unless it is given, and the grid's height
    // from the cell's height, so those must be fixed.
    if (_cell.y.mode != Extent::Mode::Fixed || (_cell.x.mode != Extent::Mode::Fixed && _columns <= 0)) {
        binder.GetElement().Fail("a grid's cell needs a height, and a width unless there are columns");
    }
}

int GridLayout::ChildCount() const {
    return static_cast<int>(GetRect()->FlowChildren().size());
}

int GridLayout::ColumnsIn(float width) const {
    return _columns > 0 ? _columns : CountThatFits(width, _cell.x.units, _gap.x);
}

float GridLayout::ContentWidth() const {
    return LengthOfRun(_columns > 0 ? _columns : ChildCount(), _cell.x.units, _gap.x);
}

float GridLayout::ContentHeight(float width) const {
    const int columns = ColumnsIn(width);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. ColumnsIn gives at least 1
    // when it counts what fits.
    return LengthOfRun((ChildCount() + columns - 1) / columns, _cell.y.units, _gap.y);
}

void GridLayout::Arrange(const base::Rect& area) {
    const std::vector<RectTransform*> children = GetRect()->FlowChildren();
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsIn(area.Width());
    Vec2 cell(_cell.x.units, _cell.y.units);
    if (_cell.x.mode != Extent::Mode::Fixed) cell.x = (area.Width() - LengthOfRun(columns, 0, _gap.x)) / columns;
    const float height = ContentHeight(area.Width());
    const float top = area.min.y + (area.Height() - height) * _align.point.y + height;

    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // Of 7 children in 3 columns, the last row holds 7 - 6 = 1, which is then aligned as a row
        // of one.
        const int cellsInRow = _centersLastRow ? std::min(columns, count - row * columns) : columns;
        const float left = area.min.x + (area.Width() - LengthOfRun(cellsInRow, cell.x, _gap.x)) * _align.point.x;
        const Vec2 corner(left + index % columns * (cell.x + _gap.x), top - LengthOfRun(row + 1, cell.y, _gap.y));
        children[index]->PlaceAt({corner, corner + cell});
    }
}

}  // namespace engine
