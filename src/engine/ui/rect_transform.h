#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/metrics.h"

namespace engine {

class Layout;

/// The rectangle of an interface element. It moves its node when the layout changes, and leaves scale and rotation to
/// tweens. Layout is redone only where something changed, and whenever a size or place is asked for, so these are
/// never stale.
///
/// An element with an anchor is placed by it, in its parent's whole rectangle. One without is in the flow: a row,
/// column or grid places it, and in any other parent it fills what the padding leaves.
class RectTransform final : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override { Refresh(); }
    void OnEnable() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }

    base::Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(base::Vec2 size);
    void SetWidth(float width) { SetExtent(kAxisX, Extent::Fixed(width)); }
    void SetHeight(float height) { SetExtent(kAxisY, Extent::Fixed(height)); }
    void SetExtent(Axis axis, Extent extent);
    void SetMaxWidth(float width);

    /// In the node's own space.
    base::Rect LocalRect();
    /// The box around it in world space, which on a screen canvas is canvas units from the bottom left.
    base::Rect WorldRect();
    base::Vec2 WorldCenter() { return WorldRect().Center(); }

    /// How far it is from where its anchor, or the flow, puts it.
    base::Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(base::Vec2 position);

    /// Takes it out of the flow.
    void SetAnchor(base::Vec2 anchor);
    /// The point that it scales and turns about: the centre, unless set. A pivot that is set also sits on the anchor.
    base::Vec2 Pivot() const { return _pivot.value_or(base::Vec2(0.5f)); }
    void SetPivot(base::Vec2 pivot);
    /// Makes it fill this part of its parent, given as fractions from the bottom left.
    void SetSpan(const base::Rect& span);
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin);
    const Insets& Padding() const { return _padding; }

    /// Brings the nodes' positions up to date now, instead of before the next drawing.
    void RebuildLayout();

    // For layouts and contents.

    /// Says that what this measures, or how it arranges its children, has changed.
    void MarkDirty();
    bool IsInFlow() const { return !_anchor; }
    const Extent& GetExtent(Axis axis) const { return _extents[axis]; }
    /// Its share of the spare room along a row or column, if it says so.
    std::optional<float> Grow() const { return _grow; }
    void SetGrow(float share) {
        if (std::exchange(_grow, share) != share) MarkDirty();
    }
    /// Where it sits across a row or column, if it says so.
    const std::optional<Alignment>& AlignSelf() const { return _alignSelf; }
    /// The size that it asks for: the fixed one, or that of its content.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// The width or height that it takes where there is `room`, margins included. `unset` stands in for no extent.
    float WidthIn(float room, Extent::Mode unset) const;
    float HeightIn(float room, Extent::Mode unset, float width) const;
    float Limit(Axis axis, float length) const;
    bool CanShrink(Axis axis) const;
    /// Gives it this area of its parent's space.
    void PlaceAt(const base::Rect& area);
    /// The rectangle as of the last layout.
    base::Rect LaidOutRect() const { return {-Pivot() * _size, (1.f - Pivot()) * _size}; }
    std::vector<RectTransform*> FlowChildren() const;
    /// Lays out whatever is out of date, from the top of its tree.
    void Refresh();
    bool IsDirty() const { return _isDirty; }

private:
    void BindPlacement(Binder& binder);
    void BindShorthands(Binder& binder);
    RectTransform* ParentRect() const;
    Layout* GetLayout() const;
    Extent::Mode UnsetMode(Axis axis) const;
    base::Rect RootArea() const;
    void PlaceWithin(const RectTransform& parent);
    void PlaceIn(const base::Rect& container);
    void Resize(base::Vec2 size);

    Extents _extents;
    base::Vec2 _minSize{};
    std::optional<float> _maxWidth;
    std::optional<float> _maxHeight;
    std::optional<base::Vec2> _anchor;
    std::optional<base::Vec2> _pivot;
    std::optional<Alignment> _alignSelf;
    std::optional<float> _grow;
    base::Rect _span{{0, 0}, {1, 1}};
    Insets _margin;
    Insets _padding;

    base::Vec2 _size{};
    /// The node's local position at an anchored position of zero.
    base::Vec2 _origin{};
    bool _isDirty = true;
};

/// A component that lives in a rectangle.
class Widget : public Component {
public:
    void Bind(Binder& binder) override;
    Ref<RectTransform> GetRect() const;

private:
    mutable Ref<RectTransform> _rect;
};

/// What gives an element its "auto" size. Sizes leave out the padding.
class IContent {
public:
    virtual ~IContent() = default;
    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float width) const = 0;
    /// Whether it can make do with less.
    virtual bool CanShrink(Axis) const { return false; }
};

}  // namespace engine
