// The player's own card: the face and name that others see on the boards, the account's level and strength, its
// stages, and when the save last reached the server; with the way to rename, to change the face, to the mailbox and to
// the settings.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UICustomSlider;

class PopupProfile final : public PopupBase {
public:
    static constexpr double SYNC_COOLDOWN_SEC = 60;

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();

    /// "3 min ago" and the like, of a moment before `now`.
    static std::string TimeAgoText(base::TimeSpan elapsed);
    /// The whole seconds still to wait before a save is allowed again; 0 when one is.
    static int SyncCooldownLeft(std::optional<base::DateTime> lastSave, base::DateTime now);

private:
    void UpdateLastSaveTime();
    void OnClickCopyUID();
    void OnClickSyncData();

    Ref<engine::Image> _imgAvatar;
    Ref<engine::Image> _imgFrame;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtUID;
    Ref<engine::Text> _txtLevel;
    Ref<UICustomSlider> _sliderExp;
    Ref<engine::Text> _txtExp;
    Ref<engine::Text> _txtPower;
    Ref<engine::Text> _txtNormalStage;
    Ref<engine::Text> _txtEliteStage;
    Ref<engine::Text> _txtLastSaveTime;
};

}  // namespace game
