// A popup that asks for an answer. Its close action runs exactly once for every way in which it goes away except OK:
// the close button, the back key, the backdrop, a bulk close, or being filled with the next question.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace game {

class PopupPrompt : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Hide() override;
    void OnDisable() override;

    virtual void OnClickOk() = 0;
    void OnClickClose() { Hide(); }

protected:
    /// Ends the previous question and takes the actions of the next.
    void Ask(Action onOk, Action onClose);
    const Action& OkAction() const { return _onOk; }
    /// Answers with OK: the close action will not run.
    Action TakeOkAction();
    /// False if the action has asked the next question, for which the popup has to stay.
    bool RunAndMayClose(const Action& action);

private:
    Action TakeCloseAction();

    Action _onOk;
    Action _onClose;
    int _questionCount = 0;
};

}  // namespace game
