// The message box: a title, a text, an OK button and perhaps a second one. There is only one, so a new message replaces
// the one that is showing. Its ready-made forms can be shown before the game's texts are loaded.
#pragma once

#include "game/shell/popups/popup_prompt.h"

namespace engine {
class Text;
}

namespace game {

class PopupCommon final : public PopupPrompt {
public:
    // These two take texts, not keys.
    static Ref<PopupCommon> ShowInfo(std::string title, std::string desc);
    static Ref<PopupCommon> ShowConfirm(std::string title, std::string desc, Action onOk, Action onClose = {});

    /// The text "Error_<code>" if there is one, else the code and the message as they came.
    static Ref<PopupCommon> ShowNetworkError(std::string_view errorCode, std::string_view message);
    /// An error whose OK quits the game.
    static Ref<PopupCommon> ShowFatalError(std::string desc);
    static Ref<PopupCommon> ShowNoInternet();
    static Ref<PopupCommon> ShowMaintenance();
    static Ref<PopupCommon> ShowForceUpdate(Action onUpdate);
    static Ref<PopupCommon> ShowOptionalUpdate(Action onUpdate, Action onLater);
    static Ref<PopupCommon> ShowSocialAccountSwitch(Action onConfirm, Action onCancel);
    static Ref<PopupCommon> ShowSocialLoginFail();
    static Ref<PopupCommon> ShowSaveFlushFailConfirm(Action onConfirm, Action onCancel);

    /// Localize, but with built-in English for the few keys that the start-up needs before it has any texts.
    static std::string TextOf(std::string_view key);

    void Bind(engine::Binder& binder) override;
    void OnClickOk() override;

    Ref<PopupCommon> SetData(std::string title, std::string desc);
    /// Without a `closeText` there is no second button.
    Ref<PopupCommon> SetData(std::string title, std::string desc, std::string okText, Action onOk,
                             std::string closeText = {}, Action onClose = {});
    Ref<PopupCommon> SetKeepOpenOnOk();

private:
    Ref<engine::Text> txtTitle;
    Ref<engine::Text> txtDesc;
    Ref<Node> goCloseButton;
    Ref<engine::Text> txtOk;
    Ref<engine::Text> txtClose;
    bool _keepOpenOnOk = false;
};

}  // namespace game
