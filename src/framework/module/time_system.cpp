/*
 * Works out the current time from a server timestamp plus the real seconds since it was set, and
 * runs a loop that raises the second and new-day events. Initialize sets the time before it reads
 * the date, then replaces the loop. The loop runs under a global token in TaskTokenSystem, through
 * which it can be stopped by name. Time scale layers sit in a map, and each change sends their
 * product to the engine.
 */
#include "framework/module/time_system.h"

#include <cmath>

#include "framework/module/task_token_system.h"
#include "framework/utils/calendar.h"

namespace framework {
namespace {

using base::DateTime;
using base::TimeSpan;

constexpr std::string_view kTickerToken = "TimeSystem";

double RealSeconds() {
    return engine::Time::Now(engine::Clock::Real);
}

}  // namespace

void TimeSystem::Initialize(int64_t unixTime) {
    UpdateServerTick(unixTime);
    TimeSystem& clock = *Inst();
    // Taken from the time just set, so that setting the clock to another day does not itself count
    // as a new day.
    clock._cachingDay = clock.Today();
    clock.InitTimeScale();
    // An earlier loop must end first, or the new one would share its live token and each second
    // would be raised twice.
    StopTimeProgress();
    StartTimeProgress();
    clock._isInitialized = true;
}

void TimeSystem::UpdateServerTick(int64_t unixTime) {
    Inst()->_serverUnixTime = unixTime;
    Inst()->_startSinceTime = RealSeconds();
}

void TimeSystem::StartTimeProgress() {
    const engine::CancellationToken token = TaskTokenSystem::Inst()->GetOrCreateToken({}, kTickerToken);
    Inst()->TimeProgress(token, std::fmod(Inst()->_startSinceTime, 1.0)).Forget();
}

void TimeSystem::StopTimeProgress() {
    TaskTokenSystem::Inst()->RemoveToken({}, kTickerToken);
}

DateTime TimeSystem::UnixTimestampUtcToDateTime(int64_t unixTimestamp) {
    return DateTime::FromUnixSeconds(unixTimestamp);
}

engine::Task<> TimeSystem::TimeProgress(engine::CancellationToken token, double decimalTime) {
    co_await engine::DelayReal(decimalTime, token);
    while (true) {
        OnSecond.Dispatch();
        // A clock set back raises nothing: with 10 May cached and the time moved to 9 May, the
        // next event comes on 11 May.
        if (Today() > _cachingDay) {
            OnNextDay.Dispatch();
            _cachingDay = Today();
        }
        // The division is in floating point, so a TimeSec of 1500 would wait 1.5 seconds and not
        // 1.
        co_await engine::DelayReal(TimeSec / 1000.0, token);
    }
}

DateTime TimeSystem::CurrentTime() const {
    // Zero stands for "never set", so a server time of 0 also falls back to the device.
    if (_serverUnixTime == 0) return DateTime::FromUnixMilliseconds(engine::Time::UnixMilliseconds());
    return ServerTime().AddSeconds(RealSeconds() - _startSinceTime);
}

TimeSpan TimeSystem::RemainTimeToNextDay() const {
    return NextDay() - CurrentTime();
}

TimeSpan TimeSystem::RemainTimeToNextWeek() const {
    return KivEx::NextWeekday(Today(), ResetDayOfWeek) - CurrentTime();
}

TimeSpan TimeSystem::RemainTimeToNextMonth() const {
    const DateTime today = Today();
    // Goes to the first of the month before adding one: 31 January moves back 30 days to 1
    // January, then on to 1 February, and no month length gets in the way.
    return today.AddDays(1 - today.Day()).AddMonths(1) - CurrentTime();
}

void TimeSystem::SetTimeScale(eTimeScale type, float time) {
    _dicTimeScale[type] = time;
    UpdateTimeScale();
}

void TimeSystem::SetTimeScaleDefaultAll() {
    for (const eTimeScale layer : base::EnumValues<eTimeScale>()) {
        if (layer != eTimeScale::START && layer != eTimeScale::END) _dicTimeScale[layer] = 1;
    }
    UpdateTimeScale();
}

void TimeSystem::InitTimeScale() {
    _dicTimeScale.clear();
    SetTimeScaleDefaultAll();
}

// A game speed of 2 and a card choice of 0.5 give 1; a pause of 0 makes it 0, and lifting the
// pause brings back 1. The event goes out on each update, even if the paused state is the same.
void TimeSystem::UpdateTimeScale() {
    float product = 1;
    for (const auto& [layer, scale] : _dicTimeScale) product *= scale;
    engine::Time::SetTimeScale(product);
    OnGamePaused.Dispatch(product <= 0);
}

}  // namespace framework
