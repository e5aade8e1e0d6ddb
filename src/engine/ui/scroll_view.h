#pragma once

#include "engine/async/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct Element;

/// A window on its first child, which the player drags, flings or turns the wheel over. It scrolls on one axis, gives
/// like rubber at the ends, and runs on unscaled time. The content's anchored position may be set or tweened freely.
class ScrollView : public Widget, public IContent, public IDragHandler, public IWheelHandler {
public:
    /// Raised with the normalized position in every frame in which the content has moved.
    Event<base::Vec2> onScrolled;

    void Bind(Binder& binder) override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsHorizontal() const { return _axis == kAxisX; }
    Ref<RectTransform> Content() const { return _content; }
    float ViewportLength() const;

    /// How far it is scrolled from its start, which is the top or the left.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, as far as the content reaches.
    void SetOffset(float offset);
    /// Glides there.
    void ScrollTo(float offset);
    void ScrollToStart() { SetOffset(0); }
    /// From 0 at the start to 1 at the end.
    float Progress() const;
    void SetProgress(float progress) { SetOffset(progress * MaxOffset()); }
    /// As a point of the content: x = 0 is its left end and y = 1 its top.
    base::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(base::Vec2 position);
    /// Jumps the shortest way that brings an element of the content into view.
    void Reveal(Ref<RectTransform> element);
    void StopMovement();

    bool AcceptsDrag(base::Vec2 direction) const override;
    bool OnPressInside() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    bool CanShrink(Axis axis) const override { return axis == _axis; }

protected:
    Axis GetAxis() const { return _axis; }
    /// Gives the element that scrolls, once the template is built.
    virtual Ref<RectTransform> MakeContent(const Element& element);
    /// The content may have moved, or the viewport changed.
    virtual void FollowContent() {}
    /// Moves the content without ending a fling or a glide.
    void Shift(float distance);

private:
    void Place(float offset);
    void Coast(float deltaTime);

    Ref<RectTransform> _content;
    Axis _axis = kAxisY;
    bool _isPaged = false;

    bool _isDragging = false;
    float _draggedThisFrame = 0;
    float _velocity = 0;
    std::optional<float> _destination;
    float _reportedOffset = 0;
};

}  // namespace engine
