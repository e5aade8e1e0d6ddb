/*
 * Initialize registers the channel, asks for the permission and clears what an earlier run left
 * scheduled. After that, pause events drive the class: going to the background schedules the daily
 * and the energy reminder, and coming back cancels them. Both reminders pass through
 * SendNotification, which drops a time that is not in the future.
 */
#include "game/shell/notification_manager.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/gamedata/localize.h"
#include "platform/notifications/notification_center.h"

namespace game {
namespace {

using framework::kiv;
using platform::NotificationCenter;

constexpr std::string_view kChannel = "holdline";
constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr double kPermissionWaitSeconds = 60;
constexpr int kDailyReminderId = 1100;
constexpr int kEnergyReminderId = 1110;
constexpr int kDailyReminderHour = 19;

base::DateTime LocalNow() {
    return base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToLocalTime();
}

}  // namespace

QS_COMPONENT(NotificationManager);

engine::Task<> NotificationManager::Initialize() {
    // Set before the first wait, so a second call returns at once even while the permission is
    // still being asked for, and pause events are handled from here on.
    if (std::exchange(_isInitialized, true)) co_return;
    NotificationCenter::Get().RegisterChannel(kChannel, kChannel, "Hold Line Notifications");
    co_await RequestAndroidPermission();
    CancelNotification();
}

bool NotificationManager::IsPushAllowed() const {
    return NotificationCenter::Get().HasPermission(kPermission);
}

engine::Task<> NotificationManager::RequestAndroidPermission() {
    if (IsPushAllowed()) {
        kiv::Log("#Notifications# Android permission already granted");
        co_return;
    }
    // Shared with the callback, because an answer may arrive after the deadline, when this routine
    // has ended and its locals are gone.
    const auto answer = std::make_shared<std::optional<bool>>();
    NotificationCenter::Get().RequestPermission(kPermission, [answer](bool isGranted) { *answer = isGranted; });
    // Unscaled time keeps the limit at 60 real seconds even if the game's clock is slowed or
    // stopped. Without an answer by then, the log says false.
    const double deadline = Time::Now(engine::Clock::Unscaled) + kPermissionWaitSeconds;
    co_await engine::WaitUntil([=] { return answer->has_value() || Time::Now(engine::Clock::Unscaled) >= deadline; });
    kiv::LogFormat("#Notifications# Android permission granted: {0}", answer->value_or(false));
}

void NotificationManager::OnFireApplicationPause(bool pauseStatus) {
    if (!_isInitialized) return;
    kiv::LogColorFormat("[SCENE_TEST] BhvOnApplicationPause {0} : {1}", framework::LogColors::kGreen, TypeName(),
                        pauseStatus);
    // A repeated event with the same state changes nothing. The field starts as false, so a first
    // event that reports no pause is ignored too.
    if (std::exchange(_isPaused, pauseStatus) == pauseStatus) return;
    // Cancelling comes first in both directions, so a new pause starts from an empty schedule.
    CancelNotification();
    if (pauseStatus) SetNotification();
}

void NotificationManager::SetNotification() {
    const std::string title = Localize("app_name");
    const base::DateTime now = LocalNow();
    const base::DateTime today = now.Date().AddHours(kDailyReminderHour);
    // At 18:59 this gives 19:00 today; at 19:00 sharp it gives tomorrow, since SendNotification
    // would reject a time equal to now.
    SendNotification(title, Localize("notification_morning855"), now < today ? today : today.AddDays(1),
                     "Push_Local_daily", kDailyReminderId);
    SetEnergyFullNotification(title);
}

void NotificationManager::SetEnergyFullNotification(std::string title) {
    // A pause can come before the energy manager exists or is ready; the daily reminder is
    // scheduled regardless.
    if (!EnergyRechargeManager::IsCreated() || !EnergyRechargeManager::Inst()->IsInitialized()) return;
    // Caps the delay at 30 days, or 2,592,000 seconds.
    const int64_t seconds = std::min(EnergyRechargeManager::GetRemainFullChargeTimeSec(), EnergyFullNotificationMaxSec);
    // Zero or less leaves nothing to wait for.
    if (seconds < 1) return;
    SendNotification(std::move(title), Localize("notification_energy_full"),
                     base::TimeSpan::FromSeconds(static_cast<double>(seconds)), "Push_Local_energy_full",
                     kEnergyReminderId);
}

void NotificationManager::SendNotification(std::string title, std::string text, base::DateTime fireTime,
                                           std::string customData, int id) {
    if (LocalNow() >= fireTime) return kiv::LogFormat("#Notifications# 푸시 미발송 / {0}: {1}", text, fireTime);
    // Logged before the call below moves the text away.
    kiv::LogFormat("#Notifications# 푸시 발송 예약 / {0}: {1}", text, fireTime);
    NotificationCenter::Get().Schedule(kChannel, id,
                                       {std::move(title), std::move(text), fireTime, std::move(customData)});
}

void NotificationManager::SendNotification(std::string title, std::string text, base::TimeSpan delay,
                                           std::string customData, int id) {
    SendNotification(std::move(title), std::move(text), LocalNow() + delay, std::move(customData), id);
}

void NotificationManager::CancelNotification() {
    // Covers whatever is scheduled, not just the two ids above.
    NotificationCenter::Get().CancelAll();
}

}  // namespace game
