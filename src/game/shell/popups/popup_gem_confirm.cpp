/*
 * Puts a question between the wish to spend gems and the spending. The three public entry points
 * wrap the caller's action in a closure that checks the connection first, and Confirm either runs
 * that closure at once, on a skipped day, or leaves it with the popup through Ask. OnClickOk takes
 * it back and runs it. The skip is stored as a day number, so it lapses by itself when the day
 * changes.
 */
#include "game/shell/popups/popup_gem_confirm.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/module/time_system.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "platform/platform.h"

namespace game {

QS_COMPONENT(PopupGemConfirm);

Ref<PopupGemConfirm> PopupGemConfirm::Show(int64_t cost, std::string at, std::string atDetail, Action onOk,
                                           Action onClose) {
    // The closure owns copies of both strings, because Purchase takes only views and may run long
    // after this call has returned.
    return Confirm(cost, true, [=] { Purchase(cost, at, atDetail, onOk); }, std::move(onClose));
}

Ref<PopupGemConfirm> PopupGemConfirm::ShowForce(int64_t cost, std::string at, std::string atDetail, Action onOk,
                                                Action onClose) {
    return Confirm(cost, false, [=] { Purchase(cost, at, atDetail, onOk); }, std::move(onClose));
}

Ref<PopupGemConfirm> PopupGemConfirm::ShowConfirmOnly(int64_t cost, Action onOk, Action onClose) {
    const auto proceed = [onOk = std::move(onOk)] {
        if (!IsOfflineBlocked() && onOk) onOk();
    };
    return Confirm(cost, true, proceed, std::move(onClose));
}

Ref<PopupGemConfirm> PopupGemConfirm::Confirm(int64_t cost, bool maySkip, Action proceed, Action onClose) {
    if (maySkip && IsSkipToday()) {
        // The connection is still checked here, since that check is part of the closure. `onClose`
        // is dropped without running.
        proceed();
        return {};
    }
    const auto popup = PopupManager::Show<PopupGemConfirm>();
    popup->Ask(std::move(proceed), std::move(onClose));
    popup->txtCost->SetText(framework::Utils::GetThousandCommaText(static_cast<double>(cost)));
    popup->btnDontShowToday->SetActive(maySkip);
    // The popup is reused, so a tick left from an earlier question has to be cleared.
    popup->btnDontShowToday->SetOn(false);
    return popup;
}

void PopupGemConfirm::Purchase(int64_t cost, std::string_view at, std::string_view atDetail, const Action& onOk) {
    if (IsOfflineBlocked()) return;
    // The balance is read when the player agrees, as it may have changed since the question
    // appeared.
    if (ItemSystem::GetAmount(eItem::GEM) < cost) {
        LogManager::Inst()->CURRENCY_SHORTFALL(eItem::GEM, cost, at);
        return ToastManager::ShowKey("PopupToast_Not_Enough_Currency");
    }
    if (ItemSystem::Use(eItem::GEM, cost, at, atDetail) && onOk) onOk();
}

bool PopupGemConfirm::IsSkipToday() {
    return platform::Prefs().GetInt(PREFS_KEY_SKIP_DAY, -1) == GetToday();
}

int PopupGemConfirm::GetToday() {
    constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
    // Whole days only: second 86399 still gives 0 and second 86400 gives 1.
    return static_cast<int>(framework::TimeSystem::Inst()->CurrentUnixTimestamp() / kSecondsPerDay);
}

bool PopupGemConfirm::IsOfflineBlocked() {
    if (platform::Platform::Current().IsReachable()) return false;
    ToastManager::ShowKey("Error_Network");
    return true;
}

void PopupGemConfirm::Bind(engine::Binder& binder) {
    PopupPrompt::Bind(binder);
    binder.Link("txtCost", txtCost);
    binder.Link("btnDontShowToday", btnDontShowToday);
}

void PopupGemConfirm::OnClickOk() {
    // Taken before Hide, which would otherwise discard it and run the close action instead. It
    // runs after Hide, so that it can show this same popup with a new question without having it
    // closed again.
    const Action proceed = TakeOkAction();
    if (btnDontShowToday->IsOn()) platform::Prefs().SetInt(PREFS_KEY_SKIP_DAY, GetToday());
    Hide();
    if (proceed) proceed();
}

}  // namespace game
