#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// Places the active children of its element that have no anchor.
class Layout : public Widget, public IContent {
public:
    void OnEnable() override { GetRect()->MarkDirty(); }
    /// `area` is the element's rectangle without its padding.
    virtual void Arrange(const base::Rect& area) = 0;
};

/// Children in a line. Those that say "fill" or `grow` share the spare room; texts give way when there is too little.
class StackLayout : public Layout {
public:
    void Bind(Binder& binder) override;
    void SetGap(float gap);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    bool CanShrink(Axis axis) const override { return axis == kAxisX; }
    void Arrange(const base::Rect& area) override;

protected:
    StackLayout(Axis axis, base::Vec2 align) : _axis(axis), _align{align} {}

private:
    struct Slot {
        RectTransform* rect;
        base::Vec2 size;
    };

    /// With no height, it is being measured.
    std::vector<Slot> SizeChildren(float width, std::optional<float> height) const;
    void FitAlong(std::vector<Slot>& slots, float room) const;
    float GrowthOf(const RectTransform& child) const;
    float LengthOf(const std::vector<Slot>& slots, Axis axis) const;

    Axis _axis;
    Alignment _align;
    float _gap = 0;
};

/// `<Row>`: left to right.
class RowLayout final : public StackLayout {
public:
    RowLayout() : StackLayout(kAxisX, {0.5f, 0.5f}) {}
};

/// `<Column>`: top to bottom.
class ColumnLayout final : public StackLayout {
public:
    ColumnLayout() : StackLayout(kAxisY, {0.5f, 1.f}) {}
};

/// `<Grid>`: cells of one size, row after row. For long collections there is GridView.
class GridLayout final : public Layout {
public:
    void Bind(Binder& binder) override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    bool CanShrink(Axis axis) const override { return axis == kAxisX && _columns == 0; }
    void Arrange(const base::Rect& area) override;

private:
    int ColumnsIn(float width) const;
    int ChildCount() const;

    Extents _cell;
    base::Vec2 _gap{};
    /// 0: as many as fit.
    int _columns = 0;
    Alignment _align{{0.5f, 1.f}};
    bool _centersLastRow = false;
};

/// The length of `count` things in a line with gaps between them.
constexpr float LengthOfRun(int count, float each, float gap) {
    return count > 0 ? count * (each + gap) - gap : 0;
}
/// How many such things fit in `room`; at least one.
int CountThatFits(float room, float each, float gap);

}  // namespace engine
