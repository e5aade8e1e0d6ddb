#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, SelectAll, Copy, Cut, Paste };

/// What has the keyboard while the player types.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

/// The player's finger and keys. The window or a script feeds it; at the start of the next frame it sends what
/// happened to the interface, and for the rest of that frame the game can ask about it. Positions are in canvas units
/// from the canvas's bottom left.
class Input : public Object {
public:
    /// How far a press must move to become a drag.
    static constexpr float kDragThreshold = 20;

    static Input& Get();
    Input();

    void FeedPointerMove(base::Vec2 position);
    void FeedPointerDown(base::Vec2 position);
    void FeedPointerUp(base::Vec2 position);
    /// At the pointer's last position.
    void FeedWheel(float notches);
    void FeedBackKey(bool isDown);
    void FeedText(std::string text);
    void FeedEditKey(EditKey key);

    base::Vec2 PointerPosition() const { return _pointer.position; }
    bool IsPointerDown() const { return _isPointerDown; }
    bool WasPointerPressed() const { return _thisFrame.pressed; }
    bool WasPointerReleased() const { return _thisFrame.released; }
    bool IsPointerOverUi() const;
    bool IsBackKeyDown() const { return _isBackKeyDown; }
    bool WasBackKeyPressed() const { return _thisFrame.back; }

    /// While it is off, the interface hears nothing of the pointer; what can be asked above still follows it.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// The node of the topmost touchable graphic at the point.
    static Ref<Node> HitTest(base::Vec2 position);
    /// The node that a tap at the point would click.
    static Ref<Node> ClickTargetAt(base::Vec2 position);

    /// None while nothing is being typed into. A press elsewhere, or the back key, takes the focus away.
    Ref<IKeyboardHandler> Focus() const { return _focus; }
    void SetFocus(Ref<IKeyboardHandler> handler);

    /// The application connects these to the desktop's clipboard. Until it does, there is a private one.
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;

private:
    void ProcessQueue();
    void Press();
    void Move(base::Vec2 position);
    void BeginDrag();
    void Release();
    /// Ends the press and the drag without a click.
    void LetGo();
    void Scroll(float notches);

    std::vector<std::function<void()>> _queue;
    PointerEvent _pointer;
    struct {
        bool pressed = false;
        bool released = false;
        bool back = false;
    } _thisFrame;
    bool _isPointerDown = false;
    bool _isBackKeyDown = false;
    bool _isEnabled = true;

    /// What the press landed on, until it is known whether it is a drag.
    Ref<Node> _touched;
    Ref<Node> _pressed;
    bool _isOverPressed = false;
    Ref<Node> _clickable;
    Ref<IDragHandler> _dragged;
    Ref<IKeyboardHandler> _focus;
    std::string _privateClipboard;
};

}  // namespace engine
