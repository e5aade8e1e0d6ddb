// Asks before gems are spent, unless the player has said not to ask again today. `at` and `atDetail` say where they are
// spent. Nothing is spent, and `onOk` does not run, while the server is out of reach.
#pragma once

#include <cstdint>

#include "game/shell/popups/popup_prompt.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class PopupGemConfirm final : public PopupPrompt {
public:
    static constexpr std::string_view PREFS_KEY_SKIP_DAY = "GemConfirm_SkipDay";

    using PopupPrompt::Show;
    /// Spends the gems and then runs `onOk`. None when today is skipped.
    static Ref<PopupGemConfirm> Show(int64_t cost, std::string at, std::string atDetail, Action onOk,
                                     Action onClose = {});
    /// The same, but it always asks.
    static Ref<PopupGemConfirm> ShowForce(int64_t cost, std::string at, std::string atDetail, Action onOk,
                                          Action onClose = {});
    /// Leaves the spending to `onOk`. None when today is skipped.
    static Ref<PopupGemConfirm> ShowConfirmOnly(int64_t cost, Action onOk, Action onClose = {});
    static void Purchase(int64_t cost, std::string_view at, std::string_view atDetail, const Action& onOk);

    static bool IsSkipToday();
    /// Days since 1970, by the game's clock in UTC.
    static int GetToday();
    /// Tells the player so, too.
    static bool IsOfflineBlocked();

    void Bind(engine::Binder& binder) override;
    void OnClickOk() override;

private:
    static Ref<PopupGemConfirm> Confirm(int64_t cost, bool maySkip, Action proceed, Action onClose);

    Ref<engine::Text> txtCost;
    Ref<engine::Toggle> btnDontShowToday;
};

}  // namespace game
