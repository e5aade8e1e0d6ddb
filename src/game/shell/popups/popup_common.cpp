/*
 * Shows the game's plain messages and questions in one kind of popup. The static methods choose
 * the texts and actions, open the popup and then fill it with SetData; SetKeepOpenOnOk may follow
 * for messages that must stay. Texts come through TextOf, which can answer for the keys in the
 * table below before the localized texts are loaded. OnClickOk then runs the stored action and
 * decides whether the popup closes.
 */
#include "game/shell/popups/popup_common.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/application.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"
#include "game/shell/input_manager.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

// For messages that may be needed before the localized texts are there, such as a failed download
// of those very texts. A loaded text with the same key takes precedence.
constexpr std::pair<std::string_view, std::string_view> kBuiltInTexts[] = {
    {"Popup_Common_Ok", "OK"},
    {"Popup_Common_Close", "Close"},
    {"Popup_Common_Update", "Update"},
    {"Popup_Common_Later", "Later"},
    {"Error_Title", "Something went wrong"},
    {"Error_Network", "The server cannot be reached. Check your connection and try again."},
    {"Error_Maintenance", "The server is under maintenance. Please come back a little later."},
    {"Error_Game_Data", "The game's data could not be loaded. Check your connection and start the game again."},
    {"Error_Start_Failed", "The game could not start. Your progress has not been touched."},
    {"Error_INTERNAL_ERROR", "The server has run into a problem. Please try again in a moment."},
    {"Update_Title", "Update available"},
    {"Update_Force_Desc", "This version is no longer supported. Update the game to keep playing."},
    {"Update_Optional_Desc", "A new version of the game is out. Would you like to update now?"},
};

std::optional<std::string_view> FindBuiltInText(std::string_view key) {
    for (const auto& [builtInKey, text] : kBuiltInTexts) {
        if (key == builtInKey) return text;
    }
    return std::nullopt;
}

bool HasLoadedText(std::string_view key) {
    const auto spec = Facade::Spec();
    // Checked in this order because the spec may still be null, and its keys count only once the
    // localized data is in.
    return spec && spec->IsInitLocalizeData() && spec->HasLocalizeKey(key);
}

Ref<PopupCommon> Open() {
    return PopupManager::Show<PopupCommon>(ePopupType::COMMON);
}

}  // namespace

QS_COMPONENT(PopupCommon);

std::string PopupCommon::TextOf(std::string_view key) {
    const auto builtIn = FindBuiltInText(key);
    // Before loading, "Popup_Common_Ok" gives "OK" from the table; once the loaded texts have the
    // key, Localize answers. A key outside the table goes to Localize in either case.
    return builtIn && !HasLoadedText(key) ? std::string(*builtIn) : Localize(key);
}

Ref<PopupCommon> PopupCommon::ShowInfo(std::string title, std::string desc) {
    return Open()->SetData(std::move(title), std::move(desc));
}

Ref<PopupCommon> PopupCommon::ShowConfirm(std::string title, std::string desc, Action onOk, Action onClose) {
    return Open()->SetData(std::move(title), std::move(desc), TextOf("Popup_Common_Ok"), std::move(onOk),
                           TextOf("Popup_Common_Close"), std::move(onClose));
}

Ref<PopupCommon> PopupCommon::ShowNetworkError(std::string_view errorCode, std::string_view message) {
    const std::string key = "Error_" + std::string(errorCode);
    // The code INTERNAL_ERROR becomes the key "Error_INTERNAL_ERROR", which the table has, so the
    // caller's message is not shown.
    if (HasLoadedText(key) || FindBuiltInText(key)) return ShowInfo(TextOf("Error_Title"), TextOf(key));

    const Ref<PopupCommon> popup =
        ShowInfo(TextOf("Error_Title"), base::Format(message.empty() ? "[{0}]" : "[{0}] {1}", errorCode, message));
    // This text comes from the caller, not from the game's own texts. It must follow ShowInfo,
    // whose SetData turns the plain mode off.
    popup->txtDesc->SetPlain(true);
    return popup;
}

Ref<PopupCommon> PopupCommon::ShowFatalError(std::string desc) {
    return Open()
        ->SetData(TextOf("Error_Title"), std::move(desc), TextOf("Popup_Common_Ok"), framework::Utils::ExitGame)
        ->SetKeepOpenOnOk();
}

Ref<PopupCommon> PopupCommon::ShowNoInternet() {
    return ShowFatalError(TextOf("Error_Network"));
}

Ref<PopupCommon> PopupCommon::ShowMaintenance() {
    return ShowFatalError(TextOf("Error_Maintenance"));
}

// The message stays after the tap, so a player who comes back without the update can tap again.
Ref<PopupCommon> PopupCommon::ShowForceUpdate(Action onUpdate) {
    return Open()
        ->SetData(TextOf("Update_Title"), TextOf("Update_Force_Desc"), TextOf("Popup_Common_Update"),
                  std::move(onUpdate))
        ->SetKeepOpenOnOk();
}

Ref<PopupCommon> PopupCommon::ShowOptionalUpdate(Action onUpdate, Action onLater) {
    return Open()->SetData(TextOf("Update_Title"), TextOf("Update_Optional_Desc"), TextOf("Popup_Common_Update"),
                           std::move(onUpdate), TextOf("Popup_Common_Later"), std::move(onLater));
}

Ref<PopupCommon> PopupCommon::ShowSocialAccountSwitch(Action onConfirm, Action onCancel) {
    // These keys have no built-in text, so this message relies on Localize, as do the next two.
    return ShowConfirm(TextOf("Social_Switch_Title"), TextOf("Social_Switch_Desc"), std::move(onConfirm),
                       std::move(onCancel));
}

Ref<PopupCommon> PopupCommon::ShowSocialLoginFail() {
    return ShowInfo(TextOf("Social_Login_Fail_Title"), TextOf("Social_Login_Fail_Desc"));
}

Ref<PopupCommon> PopupCommon::ShowSaveFlushFailConfirm(Action onConfirm, Action onCancel) {
    return ShowConfirm(TextOf("Save_Flush_Fail_Title"), TextOf("Save_Flush_Fail_Desc"), std::move(onConfirm),
                       std::move(onCancel));
}

void PopupCommon::Bind(engine::Binder& binder) {
    PopupPrompt::Bind(binder);
    binder.Link("txtTitle", txtTitle);
    binder.Link("txtDesc", txtDesc);
    binder.Link("goCloseButton", goCloseButton);
    binder.Link("txtOk", txtOk);
    binder.Link("txtClose", txtClose);
}

Ref<PopupCommon> PopupCommon::SetData(std::string title, std::string desc) {
    return SetData(std::move(title), std::move(desc), TextOf("Popup_Common_Ok"), nullptr);
}

Ref<PopupCommon> PopupCommon::SetData(std::string title, std::string desc, std::string okText, Action onOk,
                                      std::string closeText, Action onClose) {
    // The popup is reused, so from here on SetData replaces whatever the last message left:
    // actions, flags, texts and the close button.
    Ask(std::move(onOk), std::move(onClose));
    _keepOpenOnOk = false;
    closeByEscapeType = ePopupEscapeType::CAN_ESCAPE;
    // Show ran before this and skipped the back key if the last message had left BLOCK_ESCAPE, so
    // it is registered here.
    InputManager::AddEscapeStack(GetNode(), [this] { Hide(); });
    txtTitle->SetText(std::move(title));
    // Undoes the plain mode that ShowNetworkError may have set.
    txtDesc->SetPlain(false);
    txtDesc->SetText(std::move(desc));
    txtOk->SetText(std::move(okText));
    // Tested before the next line moves the text away. An empty text leaves just the OK button.
    goCloseButton->SetActive(!closeText.empty());
    txtClose->SetText(std::move(closeText));
    return this;
}

Ref<PopupCommon> PopupCommon::SetKeepOpenOnOk() {
    _keepOpenOnOk = true;
    // Such a message ends the start-up: with it gone, the player would be left with nothing to tap.
    closeByEscapeType = ePopupEscapeType::BLOCK_ESCAPE;
    return this;
}

void PopupCommon::OnClickOk() {
    if (_keepOpenOnOk) {
        // Runs a copy, so the stored action is there for the next tap. The result is ignored
        // because the popup stays open.
        RunAndMayClose(Action(OkAction()));
    } else if (RunAndMayClose(TakeOkAction())) {
        Hide();
    }
}

}  // namespace game
