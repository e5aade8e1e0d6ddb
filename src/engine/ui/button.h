#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/async/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Something to tap. It goes down under the finger without touching its node's transform. One that is not interactable
/// looks grey (unless `greyWhenDisabled` is false, for a selected tab that keeps its look) and swallows the tap; one
/// whose component is disabled lets the tap reach its parent.
class Button : public Widget, public ICanvasEffect, public IPressHandler, public IClickHandler {
public:
    /// Raised with the `sound` of any button that is clicked, for the game to play.
    static Event<const std::string&>& OnSound();

    Event<> onClick;
    /// Raised when a press begins.
    Event<> onPress;

    void Bind(Binder& binder) override;
    void OnDisable() override { _isPressed = false; }

    /// Also false inside a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    bool IsPressed() const { return _isPressed; }
    /// Empty for none.
    void SetSound(std::string sound) { _sound = std::move(sound); }
    /// How much smaller it looks when held, as a share of its size. 0 for a button that animates itself.
    void SetPressDepth(float depth) { _pressDepth = depth; }
    /// False keeps its look, and its children's, while it cannot be pressed.
    void SetGreyWhenDisabled(bool isGreyed) { _greyWhenDisabled = isGreyed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Apply(CanvasState& state) const override;

protected:
    /// What a click does, once it has been accepted.
    virtual void Activate() { onClick.Dispatch(); }

private:
    void SetPressed(bool isPressed);

    std::string _sound = "click";
    Sprite _disabledSprite;
    float _pressDepth = 0.06f;
    double _pressChangedAt = -base::kInfinity;
    bool _isPressed = false;
    bool _isInteractable = true;
    bool _greyWhenDisabled = true;
};

/// A button that flips between on and off, and shows the child bound as `on` or the one bound as `off`.
class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    void Bind(Binder& binder) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

protected:
    void Activate() override;

private:
    Ref<Node> _onFace;
    Ref<Node> _offFace;
    bool _isOn = false;
};

}  // namespace engine
