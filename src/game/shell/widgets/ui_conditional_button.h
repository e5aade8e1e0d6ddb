// The three faces of a button that buys or upgrades, and the decision whether a click gets through.
#pragma once

#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class UIConditionalButton final : public engine::Component {
public:
    enum class eState { ENABLE, DISABLE, MAX };

    void Bind(engine::Binder& binder) override;

    eState State() const { return _state; }
    void SetState(bool isEnable, bool isMax = false);
    void SetValueText(const std::string& str);
    /// On gives the texts their own colours back.
    void SetValueTextColor(bool isOn, Color offColor);
    void SetCurrencyIcon(engine::Sprite icon);
    void OnClick();
    /// True when a tap would go nowhere: the button passes its clicks on through ClickEvent, and its state holds them.
    bool IsClickBlocked() const;

    engine::Event<> ClickEvent;

private:
    Ref<Node> goEnable;
    Ref<Node> goDisable;
    Ref<Node> goMax;
    bool canClickWhenDisableState = false;
    bool canClickWhenMaxState = false;
    std::vector<Ref<engine::Text>> txtValues;
    std::vector<Ref<engine::Image>> imgCurrencies;
    eState _state = eState::DISABLE;
    std::vector<Color> _originTextColors;
};

}  // namespace game
