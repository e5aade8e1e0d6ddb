/*
 * Runs the save's calendar resets and adds up play time. Start-up and the date change both lead to
 * ContentReset, which tests three saved timestamps one by one, clears the counters whose period is
 * over, tells the listeners and then saves. Play time goes its own way: the second tick only sets
 * the pace, while FlushPlayTime measures the real time since the last flush. OnInitialize has to
 * set that starting mark before the first flush.
 */
#include "game/economy/calendars/content_reset_system.h"

#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/events/player_event.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/calendar.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_currency.h"
#include "game/save/player_energy.h"
#include "game/save/player_gacha.h"
#include "game/save/player_info.h"
#include "game/save/player_quest.h"

namespace game {

using framework::kiv;

namespace {

/// Stamps the reset with the current time when it is due: at `nextReset` after the last one, or when there never was
/// one.
bool TakeIfDue(int64_t& lastResetSec, int64_t (*nextReset)(int64_t)) {
    // The stamp holds the moment of the reset, not the boundary it belongs to. A weekly reset done
    // on a Wednesday is therefore due again at the next week start, and a player who was away for
    // three weeks gets one reset, not three.
    const int64_t now = Calendar::Now();
    if (lastResetSec != 0 && now < nextReset(lastResetSec)) return false;
    lastResetSec = now;
    return true;
}

// Fixes the week's first day, so that the function fits the one-argument form that TakeIfDue
// expects.
int64_t NextWeekStart(int64_t unixSec) {
    return Calendar::NextStartOf(framework::TimeSystem::ResetDayOfWeek, unixSec);
}

void ResetDayContents(PlayerData& data) {
    kiv::Log("Resetting Day Contents...");
    // The attendance brackets the counters' resets, so that its missions keep their progress across them.
    data.Attendance7Day->OnBeforeDailyReset();
    data.Quest->ResetQuest(eQuestCategory::DAILY);
    data.Info->ResetQuickPatrolCount();
    data.Info->ResetGameRewardDoubleADCount();
    data.Info->ResetKillEnemyCount();
    data.Info->ResetMissionAccCount();
    data.Chip->ResetDailyMergeCount();
    data.Gacha->ResetDailyFreeGacha();
    data.Event->AstralVow->ResetDailyFree();
    data.Shop->ResetDailyPurchaseCount();
    data.Currency->ResetDailyAmount();
    data.Energy->TickDailyReset();
    data.Attendance7Day->OnAfterDailyReset();
}

}  // namespace

void ContentResetSystem::OnInitialize() {
    framework::TimeSystem::Inst()->OnNextDay.AddListener(this, &ContentResetSystem::OnNextDay);
    framework::TimeSystem::Inst()->OnSecond.AddListener(this, &ContentResetSystem::OnSecond);
    PDManager::Data().Info->IncrementSessionCount();
    _playTimeSecondCounter = 0;
    // Left at 0, the first flush would add the clock's whole reading as play time.
    _lastSavedRealtime = Time::Now(engine::Clock::Real);
    ContentReset();
}

void ContentResetSystem::OnDispose() {
    framework::TimeSystem::Inst()->OnNextDay.RemoveListeners(this);
    framework::TimeSystem::Inst()->OnSecond.RemoveListeners(this);
    // Adds the part of a minute that OnSecond has not flushed yet.
    FlushPlayTime();
    OnContentReset.RemoveAllListeners();
}

void ContentResetSystem::ContentReset() {
    kiv::Log("ContentReset...");
    PlayerData& data = PDManager::Data();
    PlayerInfo& info = *data.Info;
    // Has to be read before the daily branch overwrites it. On a second start within the same UTC
    // day it is the time of that day's first reset.
    LogManager::Inst()->PrevLoginTimeSec = info.LastLoginTimeSec;

    // Compares dates, not a span of 24 hours: a login at 23:59 UTC followed by one at 00:01 resets
    // the day.
    if (!Calendar::IsUtcToday(info.LastLoginTimeSec)) {
        info.LastLoginTimeSec = Calendar::Now();
        ResetDayContents(data);
    }
    if (TakeIfDue(info.LastWeeklyResetTimeSec, NextWeekStart)) {
        kiv::Log("Resetting Weekly Contents...");
        data.Shop->ResetWeeklyPurchaseCount();
    }
    if (TakeIfDue(info.LastMonthlyResetTimeSec, Calendar::NextMonthStart)) {
        kiv::Log("Resetting Monthly Contents...");
        data.Shop->ResetMonthlyPurchaseCount();
    }

    info.Count(info.DailyVisitCount);
    // Comes after all the resets, so that listeners read the new period's counters.
    OnContentReset.Dispatch();
    PDManager::SaveImmediately().Forget();
    RequestBadgeCheck(eRedDotFlag::ALL);
    kiv::Log("Done.");
}

void ContentResetSystem::OnNextDay() {
    ContentReset();
    // A start-up does this by itself. Without it, a player who stays past midnight could not complete the login quest.
    if (QuestManager::Inst()->IsInitialized()) QuestManager::Inst()->UpdateMission();
    LogManager::Inst()->LOGIN(LogManager::LOGIN_TYPE_DAILY_RESET);
    LogManager::Inst()->STATE_INFO();
}

void ContentResetSystem::OnSecond() {
    // The 60th tick flushes. Late or missing ticks delay a flush but lose no time, as the amount
    // comes from the clock.
    if (++_playTimeSecondCounter < PlayTimeSaveIntervalSec) return;
    _playTimeSecondCounter = 0;
    FlushPlayTime();
}

void ContentResetSystem::FlushPlayTime() {
    const double now = Time::Now(engine::Clock::Real);
    const auto seconds = base::SaturateCast<int64_t>(now - _lastSavedRealtime);
    // The mark stays where it was, so a flush 0.4 s after the last one leaves that time to the
    // next.
    if (seconds <= 0) return;
    PDManager::Data().Info->AddPlayTime(seconds);
    _lastSavedRealtime = now;
}

}  // namespace game
