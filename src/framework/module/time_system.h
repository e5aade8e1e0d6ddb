// The game's one clock, and the owner of the engine's time scale.
//
// Rules that depend on the date read it here: once started it follows real time, whatever happens to the device's
// clock. The time scale is the product of independent layers, so that a pause, a card choice and the battle speed do
// not undo one another.
#pragma once

#include <cstdint>
#include <map>

#include "base/date_time.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton.h"

namespace framework {

/// START and END only bound the range.
QS_ENUM(eTimeScale, START, CHEAT, TUTORIAL, BATTLE_STATE, ABILITY_CHOICE, GAME_SPEED, FEEL_EFFECT, TOWER_INFO, PAUSE, END);

class TimeSystem final : public Singleton<TimeSystem> {
public:
    /// Milliseconds of real time between two ticks.
    static constexpr int TimeSec = 1000;
    static constexpr base::DayOfWeek ResetDayOfWeek = base::DayOfWeek::Monday;

    /// Sets the time, resets the layers and starts ticking. May be called again.
    static void Initialize(int64_t unixTime);
    static void UpdateServerTick(int64_t unixTime);
    static void StartTimeProgress();
    static void StopTimeProgress();
    static base::DateTime UnixTimestampUtcToDateTime(int64_t unixTimestamp);

    bool IsInitialized() const { return _isInitialized; }

    /// In UTC, like all dates here. Before Initialize it is the device's time.
    base::DateTime CurrentTime() const;
    int64_t CurrentUnixTimestamp() const { return CurrentTime().ToUnixSeconds(); }
    int64_t CurrentTick() const { return CurrentTime().Ticks(); }
    base::DateTime CurrentLocalTime() const { return CurrentTime().ToLocalTime(); }
    /// The time that was last set, without what has passed since.
    base::DateTime ServerTime() const { return UnixTimestampUtcToDateTime(_serverUnixTime); }
    base::DateTime Today() const { return CurrentTime().Date(); }
    base::DateTime NextDay() const { return Today().AddDays(1); }
    base::TimeSpan RemainTimeToNextDay() const;
    base::TimeSpan RemainTimeToNextWeek() const;
    base::TimeSpan RemainTimeToNextMonth() const;

    void SetTimeScale(eTimeScale type, float time);
    /// Throws for a layer that was never set.
    float GetTimeScale(eTimeScale type) const { return _dicTimeScale.at(type); }
    void SetTimeScaleDefaultAll();
    void InitTimeScale();
    void UpdateTimeScale();

    engine::Event<> OnSecond;
    /// After the first OnSecond of a new day; once, however many days have passed.
    engine::Event<> OnNextDay;
    /// After every change of a layer: whether the game now stands still. The sound listens to this.
    engine::Event<bool> OnGamePaused;

private:
    engine::Task<> TimeProgress(engine::CancellationToken token, double decimalTime);

    int64_t _serverUnixTime = 0;
    double _startSinceTime = 0;
    base::DateTime _cachingDay;
    std::map<eTimeScale, float> _dicTimeScale;
    bool _isInitialized = false;
};

}  // namespace framework
