/*
 * Scrolls by moving the content's anchored position, which is the only record of the offset. Drags
 * shift it at once, while the wheel and ScrollTo set a destination that LateUpdate glides to
 * through Coast. A released drag leaves its velocity behind, to run on as a fling or, in a paged
 * view, to choose the page. Offsets may pass the ends during a drag or a fling, and Coast pulls
 * them back.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shapes.h"

namespace engine {
namespace {

using base::Vec2;

/// The share of a fling's speed that is left after a second.
constexpr float kFriction = 0.1f;
// In canvas units a second. A slower fling stands still.
constexpr float kRestingSpeed = 10;
/// A press on a list that moves faster than this only stops it.
constexpr float kCatchSpeed = 400;
// Times the frame time, this is the weight of the newest drag speed: at 0.05 seconds it replaces
// the old speed entirely.
constexpr float kSpeedSmoothing = 20;
constexpr float kGlideSeconds = 0.09f;
// A glide this close to its goal jumps the rest and ends.
constexpr float kArrived = 0.5f;
/// How much of a drag past the end the content follows.
constexpr float kRubber = 0.35f;
constexpr float kWheelStep = 200;
/// A page turns if the fling would carry it over half way within this time.
constexpr float kPageLookAhead = 0.3f;

}  // namespace

QS_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Require<Image>()->SetTouchable(binder.Attribute<bool>("touch").value_or(true));
    binder.Require<Mask>();
    _axis = binder.Attribute<bool>("horizontal") == true ? kAxisX : kAxisY;
    binder.Field("paged", _isPaged);
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        _content = MakeContent(element);
        // Anchored to the middle of the starting edge, content without extents fills the view
        // across and takes its own length along the scroll axis.
        _content->SetAnchor(IsHorizontal() ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
        // Anchored content ignores its parent's padding, so the padding is handed over as a
        // margin, which MaxOffset counts too.
        _content->SetMargin(GetRect()->Padding());
        // Having a maximum at all exempts the content from being squeezed into the viewport's
        // width, so it can be wider and scroll.
        if (IsHorizontal()) _content->SetMaxWidth(base::kInfinity);
    });
}

Ref<RectTransform> ScrollView::MakeContent(const Element& element) {
    const Ref<Node> child = GetNode()->Child(0);
    if (!child || !child->GetComponent<RectTransform>()) element.Fail("a scroll view needs a child to scroll");
    return child->GetComponent<RectTransform>();
}

float ScrollView::ContentWidth() const {
    return _content ? _content->PreferredWidth() : 0;
}

float ScrollView::ContentHeight(float width) const {
    // Horizontal content is measured at its own width, since it isn't held to the viewport's.
    return _content ? _content->PreferredHeight(IsHorizontal() ? _content->PreferredWidth() : width) : 0;
}

float ScrollView::ViewportLength() const {
    return GetRect()->Size()[_axis];
}

float ScrollView::Offset() const {
    return IsHorizontal() ? -_content->AnchoredPosition().x : _content->AnchoredPosition().y;
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, (_content->Size() + _content->Margin().Total())[_axis] - ViewportLength());
}

void ScrollView::Place(float offset) {
    _content->SetAnchoredPosition(IsHorizontal() ? Vec2(-offset, 0) : Vec2(0, offset));
}

void ScrollView::Shift(float distance) {
    Place(Offset() + distance);
    // The destination moves along, so a running glide keeps the distance it still has to go.
    if (_destination) *_destination += distance;
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    // Listeners aren't told here. LateUpdate notices the new offset and raises onScrolled.
    Place(base::Clamp(offset, 0.f, MaxOffset()));
    FollowContent();
}

void ScrollView::ScrollTo(float offset) {
    _destination = base::Clamp(offset, 0.f, MaxOffset());
}

float ScrollView::Progress() const {
    return base::InverseLerp(0, MaxOffset(), Offset());
}

Vec2 ScrollView::NormalizedPosition() const {
    return IsHorizontal() ? Vec2(Progress(), 1) : Vec2(0, 1 - Progress());
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetProgress(IsHorizontal() ? position.x : 1 - position.y);
}

void ScrollView::Reveal(Ref<RectTransform> element) {
    const base::Rect inWorld = element->WorldRect();
    const base::Rect target = BoundsOf(GetNode()->World().Inverse(), inWorld);
    const base::Rect viewport = GetRect()->LocalRect();
    // Zero if the element is already in view, or else the overshoot past the nearer edge. Upwards
    // is positive in space but lowers a vertical offset, hence the sign below.
    const float beyond = base::Clamp(0.f, (target.max - viewport.max)[_axis], (target.min - viewport.min)[_axis]);
    SetOffset(Offset() + (IsHorizontal() ? beyond : -beyond));
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _destination.reset();
}

void ScrollView::OnDisable() {
    StopMovement();
    _isDragging = false;
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    const bool isAlong = (std::abs(direction.x) > std::abs(direction.y)) == IsHorizontal();
    return isAlong && MaxOffset() > 0;
}

bool ScrollView::OnPressInside() {
    // A quick fling is caught and the press used up. A slower one stops too, but the press can
    // still click. A glide to a destination carries on.
    const bool wasFlying = !_destination && std::abs(_velocity) > kCatchSpeed;
    if (!_destination) _velocity = 0;
    return wasFlying;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    StopMovement();
    _isDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 delta = GetNode()->World().Inverse().Vector(event.delta);
    const float distance = IsHorizontal() ? -delta.x : delta.y;
    // The part of the movement that stays within the ends. At offset 90 of 100, a drag of 30 has
    // 10 free, and the other 20 count for 7, so the content moves 17.
    const float free = base::Clamp(distance, std::min(0.f, -Offset()), std::max(0.f, MaxOffset() - Offset()));
    const float followed = free + (distance - free) * kRubber;
    Shift(followed);
    _draggedThisFrame += followed;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    if (!_isPaged || ViewportLength() <= 0) return;
    const float page = Offset() / ViewportLength();
    // At offset 120 in a viewport of 400, the page is 0.3. A speed of 600 adds 0.45, which rounds
    // to page 1. The clamp below allows only the pages on either side, however hard the fling.
    const float aim = std::round(page + _velocity * kPageLookAhead / ViewportLength());
    ScrollTo(base::Clamp(aim, std::floor(page), std::ceil(page)) * ViewportLength());
}

bool ScrollView::OnWheel(float notches) {
    if (MaxOffset() <= 0) return false;
    const float distance = _isPaged ? base::Sign(notches) * ViewportLength() : notches * kWheelStep;
    // Counts from the pending destination, so quick notches add up: two from offset 500 aim for
    // 300, then 100.
    ScrollTo(_destination.value_or(Offset()) - distance);
    return true;
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (deltaTime > 0 && _isDragging) {
        // Frames without movement blend in zero, so holding still before letting go takes the
        // fling away.
        _velocity = base::Lerp(_velocity, dragged / deltaTime, deltaTime * kSpeedSmoothing);
    } else if (deltaTime > 0) {
        Coast(deltaTime);
    }
    FollowContent();
    // Compares with the offset last reported, so moves made by tweens or SetOffset are noticed as
    // well.
    if (std::exchange(_reportedOffset, Offset()) != Offset()) onScrolled.Dispatch(NormalizedPosition());
}

void ScrollView::Coast(float deltaTime) {
    const float offset = Offset();
    // Clamped anew in each frame, as the content may have changed length. Without a destination,
    // the goal differs from the offset only past an end, which starts the pull back.
    const float goal = base::Clamp(_destination.value_or(offset), 0.f, MaxOffset());
    if (_destination || goal != offset) {
        _destination = goal;
        Place(base::SmoothDamp(offset, goal, _velocity, kGlideSeconds, deltaTime));
        if (std::abs(Offset() - goal) < kArrived) SetOffset(goal);
    } else if (std::abs(_velocity) > kRestingSpeed) {
        // The power makes the slowdown independent of frame rate: 1000 falls to 100 in a second,
        // however many frames that takes.
        _velocity *= std::pow(kFriction, deltaTime);
        Place(offset + _velocity * deltaTime);
    }
}

}  // namespace engine
