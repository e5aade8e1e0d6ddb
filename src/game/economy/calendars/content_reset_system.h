// Clears the daily, weekly and monthly counters at 00:00 UTC of a day, a Monday and a first of the month: at start-up
// for the time the game was closed, and whenever the date changes while it runs. It also counts the play time.
#pragma once

#include "engine/async/event.h"
#include "game/save/registered_manager.h"

namespace game {

class ContentResetSystem final : public RegisteredManager<ContentResetSystem> {
public:
    static constexpr int PlayTimeSaveIntervalSec = 60;

    /// Runs the resets that are due. Several missed periods make one reset.
    void ContentReset();
    void FlushPlayTime();

    engine::Event<> OnContentReset;

private:
    void OnInitialize() override;
    void OnDispose() override;
    void OnNextDay();
    void OnSecond();

    double _lastSavedRealtime = 0;
    int _playTimeSecondCounter = 0;
};

}  // namespace game
