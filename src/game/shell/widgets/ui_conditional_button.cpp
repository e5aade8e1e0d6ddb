/*
 * Shows one of three nodes for the button's state and lets that state decide whether a click
 * reaches ClickEvent. SetState picks the state and switches the nodes; OnClick then checks it
 * against two bound flags before it dispatches.
 */
#include "game/shell/widgets/ui_conditional_button.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/node_extension.h"

namespace game {

QS_COMPONENT(UIConditionalButton);

void UIConditionalButton::Bind(engine::Binder& binder) {
    binder.Link("goEnable", goEnable);
    binder.OptionalLink("goDisable", goDisable);
    binder.OptionalLink("goMax", goMax);
    binder.Link("txtValues", txtValues);
    binder.Link("imgCurrencies", imgCurrencies);
    binder.Field("canClickWhenDisableState", canClickWhenDisableState);
    binder.Field("canClickWhenMaxState", canClickWhenMaxState);
    binder.Handler("OnClickConditional", &UIConditionalButton::OnClick);
    binder.Signal("clickEvent", ClickEvent);
}

void UIConditionalButton::SetState(bool isEnable, bool isMax) {
    using framework::CommonExtension::SetActiveGo;
    // The maximum wins over both other states: SetState(true, true) gives MAX.
    _state = isMax ? eState::MAX : isEnable ? eState::ENABLE : eState::DISABLE;
    SetActiveGo(goEnable, _state == eState::ENABLE);
    SetActiveGo(goDisable, _state == eState::DISABLE);
    SetActiveGo(goMax, _state == eState::MAX);
}

void UIConditionalButton::SetValueText(const std::string& str) {
    for (const Ref<engine::Text>& text : txtValues) text->SetText(str);
}

void UIConditionalButton::SetValueTextColor(bool isOn, Color offColor) {
    for (std::size_t i = 0; i < txtValues.size(); ++i) {
        // Each text's colour is recorded once, just before its first change here, when the list is
        // exactly i long. Later calls skip this, so offColor is never recorded as an original.
        if (i == _originTextColors.size()) _originTextColors.push_back(txtValues[i]->GetColor());
        txtValues[i]->SetColor(isOn ? _originTextColors[i] : offColor);
    }
}

void UIConditionalButton::SetCurrencyIcon(engine::Sprite icon) {
    for (const Ref<engine::Image>& image : imgCurrencies) image->SetSprite(icon);
}

void UIConditionalButton::OnClick() {
    if (_state == eState::DISABLE && !canClickWhenDisableState) return;
    if (_state == eState::MAX && !canClickWhenMaxState) return;
    ClickEvent.Dispatch();
}

bool UIConditionalButton::IsClickBlocked() const {
    // Without listeners there is no click to hold back. The condition below must match the two
    // early returns in OnClick.
    if (!ClickEvent.HasListeners()) return false;
    return (_state == eState::DISABLE && !canClickWhenDisableState) || (_state == eState::MAX && !canClickWhenMaxState);
}

}  // namespace game
