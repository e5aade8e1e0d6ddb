/*
 * Holds the two possible answers to a question and hands out one of them. Both Take methods clear
 * the pair, so a Hide or OnDisable that follows finds nothing left to run.
 */
#include "game/shell/popups/popup_prompt.h"

#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace game {

void PopupPrompt::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Handler("OnClickOk", &PopupPrompt::OnClickOk);
    binder.Handler("OnClickClose", &PopupPrompt::OnClickClose);
}

void PopupPrompt::Hide() {
    if (RunAndMayClose(TakeCloseAction())) PopupBase::Hide();
}

void PopupPrompt::OnDisable() {
    // Catches a popup that is switched off without Hide. After Hide the action is already gone, so
    // it does not run twice.
    const Action onClose = TakeCloseAction();
    PopupBase::OnDisable();
    if (onClose && !engine::Engine::IsShuttingDown()) onClose();
}

void PopupPrompt::Ask(Action onOk, Action onClose) {
    // Must come before the new actions are stored, since taking the old one clears both fields.
    RunAndMayClose(TakeCloseAction());
    _onOk = std::move(onOk);
    _onClose = std::move(onClose);
    ++_questionCount;
}

PopupBase::Action PopupPrompt::TakeOkAction() {
    _onClose = nullptr;
    return std::exchange(_onOk, nullptr);
}

PopupBase::Action PopupPrompt::TakeCloseAction() {
    _onOk = nullptr;
    return std::exchange(_onClose, nullptr);
}

bool PopupPrompt::RunAndMayClose(const Action& action) {
    // If the count is 3 and the action calls Ask, it becomes 4, and Hide then leaves the popup
    // open.
    const int question = _questionCount;
    if (action) engine::Guarded(action);
    return question == _questionCount && !IsDestroyed();
}

}  // namespace game
