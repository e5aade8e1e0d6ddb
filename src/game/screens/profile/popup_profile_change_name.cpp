/*
 * Takes a new nickname, checks it and stores it, either at once or after a gem payment. Show loads
 * the current name and the price; OnClickConfirm trims the input, runs CheckName and then splits
 * on whether the change is free. In the paid case the name is set inside the confirmation's
 * callback, so nothing changes until that callback runs.
 */
#include "game/screens/profile/popup_profile_change_name.h"

#include "base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"
#include "game/save/pd_manager.h"
#include "game/save/player_profile.h"
#include "game/shell/popups/popup_gem_confirm.h"

namespace game {
namespace {

// Read from the option table on each use, so the price on the dialog and the one passed to the
// confirmation come from the same source.
int64_t NameChangeCost() {
    return base::SaturateCast<int64_t>(SpecCall::Option(eOption::CHANGE_NAME_COST));
}

}  // namespace

QS_COMPONENT(PopupProfileChangeName);

void PopupProfileChangeName::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("inputName", _inputName);
    binder.OptionalLink("txtError", _txtError);
    binder.Link("goGem", _goGem);
    binder.OptionalLink("txtCost", _txtCost);
    binder.Field("maxNameLength", _maxNameLength);
    binder.Field("minNameLength", _minNameLength);
    binder.Handler("OnClickConfirm", &PopupProfileChangeName::OnClickConfirm);
    binder.Handler("OnClickCancel", &PopupProfileChangeName::OnClickCancel);
}

void PopupProfileChangeName::Show() {
    PopupBase::Show();
    const PlayerProfile& profile = *PDManager::Data().Profile;
    _inputName->SetCharacterLimit(_maxNameLength);
    _inputName->SetText(profile.NickName);
    // The gem part is hidden while the change is free, although the cost text is filled in either
    // case.
    _goGem->SetActive(!profile.IsFreeNameChange());
    if (_txtCost) _txtCost->SetText(std::to_string(NameChangeCost()));
    // Clears an error that may remain from an earlier opening.
    ShowError("");
}

// Length is tested before equality, so a current name outside the limits is reported as too short
// or too long, not as unchanged. Both limits are inclusive: with 2 and 12, lengths 2 and 12 pass
// while 1 and 13 fail. The caller must trim first, since spaces would count here.
PopupProfileChangeName::eNameCheck PopupProfileChangeName::CheckName(std::string_view trimmedName,
                                                                     std::string_view currentName, int minLength,
                                                                     int maxLength) {
    const auto length = static_cast<int64_t>(base::Utf16Length(trimmedName));
    if (length < minLength) return eNameCheck::TooShort;
    if (length > maxLength) return eNameCheck::TooLong;
    return trimmedName == currentName ? eNameCheck::Unchanged : eNameCheck::Ok;
}

void PopupProfileChangeName::OnClickConfirm() {
    PlayerProfile& profile = *PDManager::Data().Profile;
    std::string name(base::Trim(_inputName->GetText()));
    switch (CheckName(name, profile.NickName, _minNameLength, _maxNameLength)) {
        case eNameCheck::TooShort: return ShowError("Profile_Name_TooShort");
        case eNameCheck::TooLong: return ShowError("Profile_Name_TooLong");
        // Confirming the same name closes the dialog before the payment step, so it costs nothing.
        case eNameCheck::Unchanged: return Hide();
        case eNameCheck::Ok: break;
    }
    if (profile.IsFreeNameChange()) {
        profile.SetNickName(std::move(name));
        return Hide();
    }
    // The callback owns a copy of the name and looks the profile up again, so it does not depend
    // on this call's locals. The rename is applied even if the dialog has gone by then; the check
    // on self guards just the Hide.
    PopupGemConfirm::Show(NameChangeCost(), "profile_change_name", "", [self = Ref(this), name] {
        PDManager::Data().Profile->SetNickName(name);
        if (self) self->Hide();
    });
}

// An empty key both clears and hides the line. The text is an optional link, so a layout without
// it shows no error.
void PopupProfileChangeName::ShowError(std::string_view key) {
    if (!_txtError) return;
    _txtError->SetText(key.empty() ? std::string() : Localize(key));
    _txtError->SetActive(!key.empty());
}

}  // namespace game
