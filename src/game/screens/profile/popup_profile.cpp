/*
 * Fills the player's card from the save and keeps it fresh while the popup is enabled. Show draws
 * the whole card once; after that a profile change reruns UpdateUI, and a finished save reruns
 * UpdateLastSaveTime alone. The time of the last save drives both the "time ago" line and the wait
 * before a manual sync, and both measure it against the same device clock in UTC. The buttons for
 * renaming, changing the face, mail and settings just open other popups, so whatever those change
 * comes back here through the profile event.
 */
#include "game/screens/profile/popup_profile.h"

#include <cmath>

#include "base/format.h"
#include "engine/async/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_controller.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_profile.h"
#include "game/save/player_stage.h"
#include "game/session/net_client_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/ui_custom_slider.h"
#include "platform/platform.h"

namespace game {
namespace {

// Both uses of the last save time go through this clock, so the text shown and the cooldown agree
// with each other.
base::DateTime DeviceUtcNow() {
    return base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
}

/// An id without a row leaves the picture as it was.
void ShowIconOf(const Ref<engine::Image>& image, eItem item) {
    if (const TItem* row = SpecExtension::Get(item)) {
        image->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon));
    }
}

}  // namespace

// Bind looks children up by name, so a renamed node in the layout must be renamed here too. The
// save time text is the one optional link, and UpdateLastSaveTime allows for its absence.
QS_COMPONENT(PopupProfile);

void PopupProfile::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("imgAvatar", _imgAvatar);
    binder.Link("imgFrame", _imgFrame);
    binder.Link("txtName", _txtName);
    binder.Link("txtUID", _txtUID);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("sliderExp", _sliderExp);
    binder.Link("txtExp", _txtExp);
    binder.Link("txtPower", _txtPower);
    binder.Link("txtNormalStage", _txtNormalStage);
    binder.Link("txtEliteStage", _txtEliteStage);
    binder.OptionalLink("txtLastSaveTime", _txtLastSaveTime);
    binder.Handler("OnClickChangeName", [] { PopupManager::Show(ePopupType::PROFILE_CHANGE_NAME); });
    binder.Handler("OnClickModifyProfile", [] { PopupManager::Show(ePopupType::PROFILE_MODIFY); });
    binder.Handler("OnClickMail", [] { PopupManager::Show(ePopupType::PROFILE_MAIL); });
    binder.Handler("OnClickSetting", [] { PopupManager::Show(ePopupType::INGAME_SETTING); });
    binder.Handler("OnClickCopyUID", &PopupProfile::OnClickCopyUID);
    binder.Handler("OnClickSyncData", &PopupProfile::OnClickSyncData);
}

void PopupProfile::Show() {
    PopupBase::Show();
    UpdateUI();
}

void PopupProfile::OnEnable() {
    // Removing before adding keeps a single subscription even if OnEnable runs twice without an
    // OnDisable between; otherwise one change would redraw the card twice.
    PDManager::Data().Profile->OnProfileChanged.RemoveListener(this, &PopupProfile::UpdateUI);
    PDManager::Data().Profile->OnProfileChanged.AddListener(this, &PopupProfile::UpdateUI);
    PDManager::OnSaved().RemoveListener(this, &PopupProfile::UpdateLastSaveTime);
    PDManager::OnSaved().AddListener(this, &PopupProfile::UpdateLastSaveTime);
}

void PopupProfile::OnDisable() {
    // Both events belong to the save and not to this popup, so the listeners have to go before the
    // popup does.
    PDManager::Data().Profile->OnProfileChanged.RemoveListeners(this);
    PDManager::OnSaved().RemoveListeners(this);
    PopupBase::OnDisable();
}

void PopupProfile::UpdateUI() {
    const PlayerData& data = PDManager::Data();
    ShowIconOf(_imgAvatar, data.Profile->EquippedAvatar);
    ShowIconOf(_imgFrame, data.Profile->EquippedFrame);
    // Plain mode is set before the name is, because the name is text the player typed and not a
    // localized string.
    _txtName->SetPlain(true);
    _txtName->SetText(data.Profile->GetDisplayName());
    _txtUID->SetText(base::Format("UID: {0}", NetClientManager::Uid()));

    const PlayerInfo& info = *data.Info;
    _txtLevel->SetText(std::to_string(info.UserLevel));
    // At the top level there is no next threshold to show, so the bar is filled and the numbers
    // give way to a fixed word.
    if (info.IsMaxLevel()) {
        _sliderExp->SetMax();
        _txtExp->SetText("MAX");
    } else {
        // A requirement below 1 gives an empty bar instead of a division by zero. Otherwise 50 of
        // 200 experience gives 0.25, drawn against a maximum of 1.
        const double share = info.NeedExp < 1 ? 0 : static_cast<double>(info.Exp) / static_cast<double>(info.NeedExp);
        _sliderExp->SetValue(share, 1);
        _txtExp->SetText(base::Format("{0}/{1}", info.Exp, info.NeedExp));
    }

    // Power is the attack stat alone. The fraction is cut, not rounded, so 1234.9 shows as 1,234,
    // and the saturating cast keeps a huge stat within int64 range.
    const double attack = Facade::Player->StatModule.Controller->Value(eStat::ATK);
    const auto power = base::SaturateCast<int64_t>(std::trunc(attack));
    _txtPower->SetText(framework::Utils::GetThousandCommaText(static_cast<double>(power)));
    _txtNormalStage->SetText(std::to_string(data.Stage->NormalClearedStage));
    _txtEliteStage->SetText(std::to_string(data.Stage->EliteClearedStage));
    UpdateLastSaveTime();
}

// Picks the largest unit that fits and drops the remainder: 59.9 seconds gives 59 seconds, 60
// gives 1 minute, 3,599 gives 59 minutes and 90,000 gives 1 day. The unit is itself a text key,
// localized first and then put into the sentence.
std::string PopupProfile::TimeAgoText(base::TimeSpan elapsed) {
    const double seconds = elapsed.TotalSeconds();
    int64_t count = 0;
    std::string_view unit;
    if (seconds < 60) {
        // The floor of 1 covers a save less than a second old, and also a negative span when the
        // clock stands before the save time.
        count = std::max<int64_t>(1, static_cast<int64_t>(seconds));
        unit = "UI_TIME_UNIT_SEC";
    } else if (seconds < 3'600) {
        count = static_cast<int64_t>(seconds / 60);
        unit = "UI_TIME_UNIT_MIN";
    } else if (seconds < 86'400) {
        count = static_cast<int64_t>(seconds / 3'600);
        unit = "UI_TIME_UNIT_HR";
    } else {
        count = static_cast<int64_t>(seconds / 86'400);
        unit = "UI_TIME_UNIT_DAY";
    }
    return Localize("UI_TIME_AGO", count, Localize(unit));
}

// A save that never happened needs no wait. Rounding up keeps the result above 0 until the full
// time has passed: 12.3 seconds after a save, 47.7 are left and 48 is returned. If the save time
// lies ahead of now, the result exceeds the cooldown, for example 65 when it is 5 seconds ahead.
int PopupProfile::SyncCooldownLeft(std::optional<base::DateTime> lastSave, base::DateTime now) {
    if (!lastSave) return 0;
    const double elapsed = (now - *lastSave).TotalSeconds();
    if (elapsed >= SYNC_COOLDOWN_SEC) return 0;
    return base::SaturateCast<int>(std::ceil(SYNC_COOLDOWN_SEC - elapsed));
}

void PopupProfile::UpdateLastSaveTime() {
    if (!_txtLastSaveTime) return;
    const std::optional<base::DateTime> last = PDManager::LastSaveTime();
    _txtLastSaveTime->SetText(last ? Localize("UI_LAST_SAVE_TIME", TimeAgoText(DeviceUtcNow() - *last))
                                   : Localize("UI_LAST_SAVE_NONE"));
}

void PopupProfile::OnClickCopyUID() {
    const int64_t uid = NetClientManager::Uid();
    // An id of 0 is treated as having none, so nothing is copied and no toast claims that it was.
    if (uid == 0) return;
    platform::Platform::Current().SetClipboard(std::to_string(uid));
    ToastManager::ShowKey("UI_UID_COPIED");
}

void PopupProfile::OnClickSyncData() {
    // The wait counts from the last save of whatever cause, not from the last press of this
    // button. The save itself is not awaited; the new time reaches the card through the OnSaved
    // listener.
    if (const int wait = SyncCooldownLeft(PDManager::LastSaveTime(), DeviceUtcNow()); wait > 0) {
        ToastManager::ShowText(Localize("UI_SYNC_COOLDOWN", wait));
        return;
    }
    PDManager::SaveImmediately().Forget();
}

}  // namespace game
