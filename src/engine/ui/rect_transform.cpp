/*
 * Measures interface rectangles from their contents and places them from their parents. A change
 * marks the rectangle and its ancestors dirty. Refresh then climbs to the topmost rectangle and
 * works down: PlaceIn settles the size, width before height, and the origin, and Resize stores the
 * size, clears the flag and passes the new area on to the children. A layout component may take
 * over the children in the flow, through PlaceAt. Subtrees that are clean and keep their size are
 * not entered.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using base::Vec2;
using Mode = Extent::Mode;

constexpr Vec2 kCenter{0.5f, 0.5f};

template <class Visit>
void ForEachContent(const Node& node, Visit visit) {
    for (const Component* component : node.ComponentPointers()) {
        const auto* content = dynamic_cast<const IContent*>(component);
        if (content && component->IsEnabled()) visit(*content);
    }
}

/// A plain node has no size, so an element that is to fill it would silently vanish.
void RejectBrokenFlow(const Node& node, const Element& element) {
    for (const Node* child : node.ChildPointers()) {
        if (child->GetComponent<RectTransform>()) continue;
        // A grandchild below a plain node finds no parent rectangle, so it is laid out as a root,
        // in an empty area unless it has a canvas. Anchored ones and those of fixed width are let
        // through.
        for (const Node* grandchild : child->ChildPointers()) {
            const Ref<RectTransform> rect = grandchild->GetComponent<RectTransform>();
            if (!rect || !rect->IsInFlow() || rect->GetExtent(kAxisX).mode == Mode::Fixed) continue;
            element.Fail("'" + child->Name() + "' has no rectangle for its children to fill: make it a <Rect>");
        }
    }
}

}  // namespace

QS_COMPONENT(RectTransform);
QS_COMPONENT_AS(RectTransform, "Rect");

void RectTransform::Bind(Binder& binder) {
    binder.Field("size", _extents);
    binder.Field("width", _extents.x);
    binder.Field("height", _extents.y);
    binder.Field("minWidth", _minSize.x);
    binder.Field("minHeight", _minSize.y);
    binder.Field("maxWidth", _maxWidth);
    binder.Field("maxHeight", _maxHeight);
    binder.Field("margin", _margin);
    binder.Field("padding", _padding);
    binder.Field("grow", _grow);
    binder.Field("alignSelf", _alignSelf);
    BindPlacement(binder);
    BindShorthands(binder);
    binder.WhenBuilt([this, &element = binder.GetElement()] { RejectBrokenFlow(*GetNode(), element); });
}

void RectTransform::BindPlacement(Binder& binder) {
    // The position is written while the origin is still zero, so the first layout takes it for an
    // offset and adds it to the anchored place. An anchor given as well replaces the centre but
    // keeps this offset.
    if (const auto position = binder.Attribute<Vec2>("pos")) {
        _anchor = kCenter;
        GetNode()->SetLocalPosition(*position);
    }
    if (binder.Attribute<std::string>("anchor") == "fill") {
        // This also sets both extents to fill and takes the element out of the flow.
        SetSpan(_span);
    } else if (const auto anchor = binder.Attribute<Alignment>("anchor")) {
        _anchor = anchor->point;
    }
    if (const auto pivot = binder.Attribute<Alignment>("pivot")) _pivot = pivot->point;
}

/// Any element can be given a background, a label, an opacity or a mask by the attribute alone.
void RectTransform::BindShorthands(Binder& binder) {
    const Element& element = binder.GetElement();
    if (element.Find("sprite")) binder.Require<Image>();
    if (Text::IsAskedForBy(element)) binder.Require<Text>();
    if (element.Find("alpha")) binder.Require<CanvasGroup>();
    if (binder.Attribute<bool>("mask") == true) binder.Require<Mask>();
}

Vec2 RectTransform::Size() {
    Refresh();
    return _size;
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetExtent(Axis axis, Extent extent) {
    if (std::exchange(_extents[axis], extent) != extent) MarkDirty();
}

void RectTransform::SetMaxWidth(float width) {
    _maxWidth = width;
    MarkDirty();
}

base::Rect RectTransform::LocalRect() {
    Refresh();
    return LaidOutRect();
}

base::Rect RectTransform::WorldRect() {
    const base::Rect local = LocalRect();
    return BoundsOf(GetNode()->World(), local);
}

Vec2 RectTransform::AnchoredPosition() const {
    // Measured against the origin of the last layout. Nothing is refreshed here, so the answer can
    // lag behind a pending change.
    return GetNode()->LocalPosition() - _origin;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetNode()->SetLocalPosition(_origin + position);
}

void RectTransform::SetAnchor(Vec2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor) MarkDirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    MarkDirty();
}

void RectTransform::SetSpan(const base::Rect& span) {
    _span = span;
    _anchor = kCenter;
    _extents = {Extent::Fill(), Extent::Fill()};
    MarkDirty();
}

void RectTransform::SetMargin(const Insets& margin) {
    _margin = margin;
    MarkDirty();
}

void RectTransform::RebuildLayout() {
    MarkDirty();
    Refresh();
}

void RectTransform::MarkDirty() {
    // The ancestors are marked too, because their automatic sizes may depend on this one, and
    // because a pass from the top turns back at a rectangle that is clean and keeps its size.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->_isDirty = true;
}

RectTransform* RectTransform::ParentRect() const {
    // Only the direct parent counts. A plain node in between ends the chain, and what is below it
    // becomes the root of a layout of its own.
    const Node* parent = GetNode()->ParentPointer();
    return parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

Layout* RectTransform::GetLayout() const {
    Layout* layout = GetComponent<Layout>().Get();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

std::vector<RectTransform*> RectTransform::FlowChildren() const {
    std::vector<RectTransform*> children;
    for (const Node* child : GetNode()->ChildPointers()) {
        RectTransform* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>().Get() : nullptr;
        if (rect && rect->IsInFlow()) children.push_back(rect);
    }
    return children;
}

float RectTransform::Limit(Axis axis, float length) const {
    return base::Clamp(length, _minSize[axis], (axis == kAxisX ? _maxWidth : _maxHeight).value_or(base::kInfinity));
}

float RectTransform::PreferredWidth() const {
    // A fixed extent is returned as it is, without the minimum and maximum.
    if (_extents.x.mode == Mode::Fixed) return _extents.x.units;
    float width = 0;
    ForEachContent(*GetNode(), [&](const IContent& content) { width = std::max(width, content.ContentWidth()); });
    // With no layout the children lie over one another, so the largest decides. Content 80 wide
    // beside a child of 100 with margins of 5 and 5, in padding of 10 and 10, asks for 110 + 20 =
    // 130. Anchored children don't count.
    if (!GetLayout()) {
        for (const auto* child : FlowChildren())
            width = std::max(width, child->PreferredWidth() + child->_margin.Total().x);
    }
    return Limit(kAxisX, width + _padding.Total().x);
}

float RectTransform::PreferredHeight(float width) const {
    if (_extents.y.mode == Mode::Fixed) return _extents.y.units;
    // Height depends on width, since text may wrap, so contents and children are measured at the
    // width that the padding leaves.
    const float room = width - _padding.Total().x;
    float height = 0;
    ForEachContent(*GetNode(),
                   [&](const IContent& content) { height = std::max(height, content.ContentHeight(room)); });
    if (!GetLayout()) {
        for (const RectTransform* child : FlowChildren()) {
            height =
                std::max(height, child->PreferredHeight(child->WidthIn(room, Mode::Fill)) + child->_margin.Total().y);
        }
    }
    return Limit(kAxisY, height + _padding.Total().y);
}

bool RectTransform::CanShrink(Axis axis) const {
    bool canShrink = false;
    ForEachContent(*GetNode(), [&](const IContent& content) { canShrink |= content.CanShrink(axis); });
    return canShrink && _extents[axis].mode != Mode::Fixed;
}

float RectTransform::WidthIn(float room, Mode unset) const {
    room -= _margin.Total().x;
    if ((_extents.x.mode == Mode::Unset ? unset : _extents.x.mode) == Mode::Fill) return Limit(kAxisX, room);
    // A long translation wraps or shrinks instead of leaving its parent, unless it has been given a limit of its own.
    const bool isConfined = room > 0 && !_maxWidth && CanShrink(kAxisX);
    // With 300 of room, a preferred 420 becomes 300, or more if the minimum demands it. Room of
    // zero or less confines nothing, so the content keeps its preferred width.
    return isConfined ? Limit(kAxisX, std::min(room, PreferredWidth())) : PreferredWidth();
}

float RectTransform::HeightIn(float room, Mode unset, float width) const {
    const bool fills = (_extents.y.mode == Mode::Unset ? unset : _extents.y.mode) == Mode::Fill;
    return fills ? Limit(kAxisY, room - _margin.Total().y) : PreferredHeight(width);
}

/// What is anchored to the middle of an edge runs along that edge.
Mode RectTransform::UnsetMode(Axis axis) const {
    // An anchor at "top", (0.5, 1), fills across and takes its height from the content. The centre
    // and the corners are automatic on both axes.
    if (!_anchor) return Mode::Fill;
    return (*_anchor)[axis] == kCenter[axis] && *_anchor != kCenter ? Mode::Fill : Mode::Auto;
}

base::Rect RectTransform::RootArea() const {
    // A root without a canvas gets an empty area at zero. For a canvas, the parent's position is
    // subtracted because the result is used as a local position.
    if (!GetComponent<Canvas>()) return {};
    const Node* parent = GetNode()->ParentPointer();
    const Vec2 shift = parent ? parent->Position() : Vec2{};
    return {Canvas::ScreenArea().min - shift, Canvas::ScreenArea().max - shift};
}

void RectTransform::Refresh() {
    RectTransform* parent = ParentRect();
    if (!parent) {
        if (_isDirty) PlaceIn(RootArea());
        return;
    }
    // The parent goes first, since its size and padding decide the area here. Its pass normally
    // places this rectangle as well.
    parent->Refresh();
    // The parent passes over what is switched off.
    if (_isDirty || !IsActiveSelf()) PlaceWithin(*parent);
}

void RectTransform::PlaceWithin(const RectTransform& parent) {
    // Padding holds back only what is in the flow. An anchored child is placed in the whole
    // rectangle, up to its edges.
    PlaceIn(IsInFlow() ? parent._padding.Shrink(parent.LaidOutRect()) : parent.LaidOutRect());
}

void RectTransform::PlaceIn(const base::Rect& container) {
    // The span cuts out a part of the container: from 0.5 to 1 across a container from 0 to 400
    // leaves 200 to 400.
    const base::Rect room{container.min + container.Size() * _span.min, container.min + container.Size() * _span.max};
    Vec2 size;
    size.x = WidthIn(room.Width(), UnsetMode(kAxisX));
    size.y = HeightIn(room.Height(), UnsetMode(kAxisY), size.x);

    const base::Rect area = _margin.Shrink(room);
    const Vec2 anchor = _anchor.value_or(kCenter);
    // Lines up the same relative point of element and area. With an area from 0 to 400, a width of
    // 100, an anchor of 1 and the default pivot, the origin is 300 + 50 = 350, so the right edges
    // meet.
    Vec2 origin = area.min + (area.Size() - size) * anchor + size * Pivot();
    for (const Axis axis : {kAxisX, kAxisY}) {
        const Mode mode = _extents[axis].mode == Mode::Unset ? UnsetMode(axis) : _extents[axis].mode;
        // A pivot that was set lands on the anchor point itself: in the example above the origin
        // becomes 400, and half the element stands outside. A filling axis is left out, as it
        // would be pushed off the area it fills.
        if (_pivot && _anchor && mode != Mode::Fill) origin[axis] = area.min[axis] + area.Size()[axis] * anchor[axis];
    }
    // Moved by the difference, so that whatever a tween or the game has added stays.
    if (origin != _origin) GetNode()->SetLocalPosition(origin + AnchoredPosition());
    // Stored only after the move, because AnchoredPosition subtracts the old origin. A node at 360
    // with its origin going from 350 to 300 keeps its offset of 10 and lands on 310.
    _origin = origin;
    Resize(size);
}

void RectTransform::PlaceAt(const base::Rect& area) {
    // Unlike PlaceIn, this drops any offset from the origin: the node goes exactly where the
    // layout puts it.
    _origin = area.min + area.Size() * Pivot();
    if (GetNode()->LocalPosition() != _origin) GetNode()->SetLocalPosition(_origin);
    Resize(area.Size());
}

void RectTransform::Resize(Vec2 size) {
    // Ends the descent. A move alone needs no work below, since the children's positions are
    // relative to this node.
    if (!_isDirty && size == _size) return;
    _size = size;
    // Cleared before the children are arranged, so that a MarkDirty raised meanwhile is kept for
    // the next pass.
    _isDirty = false;

    Layout* layout = GetLayout();
    if (layout) layout->Arrange(_padding.Shrink(LaidOutRect()));
    for (const Node* child : GetNode()->ChildPointers()) {
        RectTransform* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>().Get() : nullptr;
        // Children in the flow were left to the layout. Anchored ones are placed here either way.
        if (rect && !(layout && rect->IsInFlow())) rect->PlaceWithin(*this);
    }
}

void Widget::Bind(Binder& binder) {
    _rect = binder.Require<RectTransform>();
}

Ref<RectTransform> Widget::GetRect() const {
    // Covers a widget that is asked for its rectangle before Bind has set it.
    if (!_rect) _rect = GetNode()->GetOrAddComponent<RectTransform>();
    return _rect;
}

}  // namespace engine
