/*
 * Turns queued pointer, key and text events into calls on the handlers of interface nodes. The
 * Feed functions append closures, and ProcessQueue runs them in order in Phase::Input; SetEnabled
 * and SetFocus act at once. A press records the touched, clickable and pressed nodes, movement may
 * turn it into a drag, which cancels the click, and a release ends it. Handlers can call back in,
 * so members are emptied before the calls that end a press, a drag or a focus.
 */
#include "engine/ui/input.h"

#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using base::Vec2;

// An empty node gives an empty list, so callers can pass one unchecked. The list is a copy, so a
// callback that changes the node's components does not disturb the loop over it.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(Ref<Node> node) {
    if (!node) return {};
    std::vector<Ref<Handler>> handlers = node->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](Ref<Handler> handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

/// The first handler from `node` upwards that `wants` the event.
template <class Handler, class Predicate>
Ref<Handler> Offer(Ref<Node> node, Predicate wants) {
    // A handler may destroy nodes or components while it decides, so both references are tested
    // again before use.
    for (; node; node = node ? node->Parent() : nullptr) {
        for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
            if (handler && wants(*handler)) return handler;
        }
    }
    return {};
}

template <class Handler>
void Send(Ref<Node> node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
        if (handler) (*handler.*callback)(event);
    }
}

}  // namespace

Input& Input::Get() {
    return Engine::Service<Input>();
}

Input::Input()
    : readClipboard([this] { return _privateClipboard; }),
      writeClipboard([this](const std::string& text) { _privateClipboard = text; }) {
    Engine::On(Phase::Input).AddListener(this, &Input::ProcessQueue);
}

void Input::FeedPointerMove(Vec2 position) {
    _queue.emplace_back([=, this] { Move(position); });
}

void Input::FeedPointerDown(Vec2 position) {
    FeedPointerMove(position);
    _queue.emplace_back([this] { Press(); });
}

void Input::FeedPointerUp(Vec2 position) {
    // The move runs first and can still turn the press into a drag, in which case the release is
    // no click.
    FeedPointerMove(position);
    _queue.emplace_back([this] { Release(); });
}

void Input::FeedWheel(float notches) {
    _queue.emplace_back([=, this] { Scroll(notches); });
}

void Input::FeedBackKey(bool isDown) {
    _queue.emplace_back([=, this] {
        // While something has the focus, the key going down just drops it: no back press is
        // reported and the key is not recorded as down.
        if (isDown && _focus) return SetFocus({});
        _thisFrame.back |= isDown && !_isBackKeyDown;
        _isBackKeyDown = isDown;
    });
}

void Input::FeedText(std::string text) {
    _queue.emplace_back([text = std::move(text), this] {
        if (_focus) _focus->OnTextTyped(text);
    });
}

void Input::FeedEditKey(EditKey key) {
    _queue.emplace_back([=, this] {
        if (_focus) _focus->OnEditKey(key);
    });
}

void Input::ProcessQueue() {
    _thisFrame = {};
    // The queue is emptied before the loop, so an event fed by a handler waits for the next call.
    for (const std::function<void()>& happening : std::exchange(_queue, {})) {
        Guarded(happening);
    }
}

Ref<Node> Input::HitTest(Vec2 position) {
    const Ref<Graphic> graphic = Canvases::Get().GraphicAt(position);
    return graphic ? graphic->GetNode() : nullptr;
}

Ref<Node> Input::ClickTargetAt(Vec2 position) {
    return NearestWith<IClickHandler>(HitTest(position));
}

bool Input::IsPointerOverUi() const {
    return static_cast<bool>(HitTest(_pointer.position));
}

void Input::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) LetGo();
}

void Input::SetFocus(Ref<IKeyboardHandler> handler) {
    // The new focus is in place before the old handler hears of it, so a SetFocus made from
    // OnFocusLost is not overwritten.
    const Ref<IKeyboardHandler> previous = std::exchange(_focus, handler);
    if (previous && previous != handler) previous->OnFocusLost();
}

void Input::Press() {
    LetGo();
    _isPointerDown = _thisFrame.pressed = true;
    _pointer.pressPosition = _pointer.position;
    if (!_isEnabled) return;

    _touched = HitTest(_pointer.position);
    if (const auto focused = _focus.As<Component>();
        focused && !(_touched && _touched->IsChildOf(focused->GetNode()))) {
        SetFocus({});
    }
    // A handler that takes the press leaves no node pressed or clickable, but _touched stays set,
    // so a drag can still begin.
    if (Offer<IDragHandler>(_touched, [](IDragHandler& handler) { return handler.OnPressInside(); })) return;
    _clickable = NearestWith<IClickHandler>(_touched);
    _pressed = NearestWith<IPressHandler>(_touched);
    // A button does not go down under a tap that something inside it will take.
    if (_pressed && _clickable && _clickable != _pressed && _clickable->IsChildOf(_pressed)) _pressed = {};
    _isOverPressed = true;
    Send(_pressed, &IPressHandler::OnPointerDown, _pointer);
}

void Input::Move(Vec2 position) {
    if (position == _pointer.position) return;
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;

    // After a press at (100, 100), a move to (112, 116) is exactly 20 away and begins the drag.
    if (_touched && base::Distance(_pointer.pressPosition, position) >= kDragThreshold) BeginDrag();
    if (_dragged) _dragged->OnDrag(_pointer);
    if (_pressed) {
        const Ref<Node> under = HitTest(position);
        const bool wasOver = std::exchange(_isOverPressed, under && under->IsChildOf(_pressed));
        if (wasOver && !_isOverPressed) Send(_pressed, &IPressHandler::OnPointerExit, _pointer);
    }
}

void Input::BeginDrag() {
    const Vec2 direction = _pointer.position - _pointer.pressPosition;
    // Emptying _touched means that this choice is made once per press. If no handler accepts, the
    // click remains possible.
    _dragged = Offer<IDragHandler>(std::exchange(_touched, {}),
                                   [&](const IDragHandler& handler) { return handler.AcceptsDrag(direction); });
    if (!_dragged) return;
    _clickable = {};
    // A pressed node that is itself the one dragged stays pressed until LetGo.
    if (_pressed != _dragged.As<Component>()->GetNode()) {
        Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _pointer);
    }
    if (_dragged) _dragged->OnBeginDrag(_pointer);
}

void Input::Release() {
    _thisFrame.released |= std::exchange(_isPointerDown, false);
    // Must be worked out before LetGo, which clears _clickable. The click is sent last, after
    // OnPointerUp.
    const bool isClick = _clickable && ClickTargetAt(_pointer.position) == _clickable;
    const Ref<Node> clicked = _clickable;
    LetGo();
    if (isClick) Send(clicked, &IClickHandler::OnPointerClick, _pointer);
}

void Input::LetGo() {
    _touched = _clickable = {};
    // The members are emptied before the calls, so a handler that leads back here finds nothing
    // left to end.
    const Ref<IDragHandler> dragged = std::exchange(_dragged, {});
    Send(std::exchange(_pressed, {}), &IPressHandler::OnPointerUp, _pointer);
    if (dragged) dragged->OnEndDrag(_pointer);
}

void Input::Scroll(float notches) {
    if (!_isEnabled) return;
    Offer<IWheelHandler>(HitTest(_pointer.position), [=](IWheelHandler& handler) { return handler.OnWheel(notches); });
}

}  // namespace engine
