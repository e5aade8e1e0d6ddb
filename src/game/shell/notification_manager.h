// Schedules the game's two reminders while it is in the background, and cancels them when the player is back. All times
// are the device's local time.
#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class NotificationManager final : public framework::SingletonBehaviour<NotificationManager> {
public:
    static constexpr int64_t EnergyFullNotificationMaxSec = 30 * 24 * 60 * 60;

    /// Registers the channel and asks for the permission. The game goes on whatever the answer.
    engine::Task<> Initialize();
    bool IsPushAllowed() const;

    /// Replaces the one with the same id. A time that has passed is only logged.
    void SendNotification(std::string title, std::string text, base::DateTime fireTime, std::string customData, int id);
    void SendNotification(std::string title, std::string text, base::TimeSpan delay, std::string customData, int id);
    void CancelNotification();

private:
    void OnFireApplicationPause(bool pauseStatus) override;
    engine::Task<> RequestAndroidPermission();
    void SetNotification();
    void SetEnergyFullNotification(std::string title);

    bool _isInitialized = false;
    bool _isPaused = false;
};

}  // namespace game
