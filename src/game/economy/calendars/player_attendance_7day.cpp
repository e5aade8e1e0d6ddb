/*
 * Measures a mission as its banked Progress plus the growth of its counter since StartSnapshot.
 * EnsureStarted opens the calendar, counts login days and takes the snapshots as days open. Around
 * a daily reset, OnBeforeDailyReset banks the growth and OnAfterDailyReset takes new snapshots, so
 * the two must enclose the clearing of the counters. Claimed missions add points, and the points
 * open the milestones.
 */
#include "game/economy/calendars/player_attendance_7day.h"

#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/notices.h"
#include "game/save/player_content.h"
#include "game/save/player_data.h"

namespace game {
namespace {

std::span<const TAttendance7Day> MissionRows() {
    return Facade::Spec()->TAttendance7Day().All();
}

std::span<const TAttendance7DayMilestone> MilestoneRows() {
    return Facade::Spec()->TAttendance7DayMilestone().All();
}

int64_t CounterOf(const TAttendance7Day& spec) {
    return MissionConditionManager::UpdateMissionCount(spec.type);
}

int64_t TrackedProgress(const TAttendance7Day& spec, const Attendance7DayMissionData& mission) {
    // With 5 banked, a snapshot of 10 and a counter of 14, the result is 9. A counter that fell
    // below its snapshot adds 0 and leaves the banked 5.
    return SaturatingAdd(mission.Progress, std::max(CounterOf(spec), mission.StartSnapshot) - mission.StartSnapshot);
}

}  // namespace

int PlayerAttendance7Day::GetUnlockedDay() const {
    if (!IsUnlocked()) return 0;
    const int64_t daysSince = Calendar::ServiceToday() - Calendar::ServiceDay(StartTimeSec);
    // The starting day is day 1 and ten days later is still day 7. A clock set back before the
    // start also gives day 1.
    return static_cast<int>(base::Clamp(daysSince + 1, 1, DAY_COUNT));
}

int64_t PlayerAttendance7Day::GetSecondsUntilDayOpen(int day) const {
    if (!IsUnlocked()) return 0;
    // Day 1 is the service day of the start, so day 3 opens two service days later. The number is
    // then turned back into Unix seconds, with the boundary's offset added.
    const int64_t serviceDay = Calendar::ServiceDay(StartTimeSec) + day - 1;
    return std::max<int64_t>(0,
                             serviceDay * Calendar::kSecondsPerDay + Calendar::BOUNDARY_OFFSET_SEC - Calendar::Now());
}

void PlayerAttendance7Day::EnsureStarted() {
    if (!IsUnlocked()) {
        if (Root().Content->IsUnlocked(eContent::Attendance7Day)) Start();
        return;
    }
    const int64_t today = Calendar::ServiceToday();
    // Stores today and compares it with the old value in one step, so further calls on the same
    // service day do not count another login.
    const bool isNewDay = std::exchange(LastLoginServiceDay, today) != today;
    if (isNewDay) ++LoginDayCount;
    // The snapshots have to stand first: in the other order, a new day would short-circuit the
    // condition and leave its missions without one.
    if (TakeDaySnapshots() || isNewDay) SaveAtOnce();
}

void PlayerAttendance7Day::Start() {
    StartTimeSec = Calendar::Now();
    LoginDayCount = 1;
    LastLoginServiceDay = Calendar::ServiceDay(StartTimeSec);
    for (const TAttendance7Day& spec : MissionRows()) {
        // ACCUM missions of all seven days are tracked from the start, while DAILY_OPEN ones wait
        // until their day opens.
        if (spec.progressType == eProgressType::ACCUM) TakeSnapshot(spec);
    }
    TakeDaySnapshots();
    SaveAtOnce();
}

bool PlayerAttendance7Day::TakeSnapshot(const TAttendance7Day& spec) {
    Attendance7DayMissionData& mission = Missions[spec.id];
    // Only the first call sets the baseline; a later one would wipe the growth made since.
    if (std::exchange(mission.SnapshotSet, true)) return false;
    mission.StartSnapshot = CounterOf(spec);
    return true;
}

bool PlayerAttendance7Day::TakeDaySnapshots() {
    bool isAnyTaken = false;
    for (const TAttendance7Day& spec : MissionRows()) {
        // Takes in every open day, not just today's, so days that opened while the player was away
        // are caught up on the next visit.
        if (spec.progressType == eProgressType::DAILY_OPEN && spec.day <= GetUnlockedDay())
            isAnyTaken |= TakeSnapshot(spec);
    }
    return isAnyTaken;
}

int64_t PlayerAttendance7Day::GetProgress(const TAttendance7Day& spec) const {
    if (spec.type == eMissionType::CUMULATIVE_LOGIN_DAY) return LoginDayCount;
    // REACH reads the whole counter, including what was earned before the calendar started.
    if (spec.progressType == eProgressType::REACH) return CounterOf(spec);
    const Attendance7DayMissionData mission = Missions.GetOr(spec.id);
    // Without a snapshot the growth would be measured from 0 and count earlier play.
    return mission.SnapshotSet ? TrackedProgress(spec, mission) : 0;
}

bool PlayerAttendance7Day::IsComplete(const TAttendance7Day& spec) const {
    return GetProgress(spec) >= spec.value;
}

bool PlayerAttendance7Day::IsRewarded(int missionId) const {
    return Missions.GetOr(missionId).IsRewarded;
}

bool PlayerAttendance7Day::IsRewardable(const TAttendance7Day& spec) const {
    return !IsRewarded(spec.id) && IsComplete(spec);
}

bool PlayerAttendance7Day::ClaimMissionPoint(int missionId) {
    const TAttendance7Day* spec = Facade::Spec()->TAttendance7Day().Get(missionId);
    // IsRewardable knows nothing of days, so the day is tested here: an ACCUM mission can be
    // complete before its day opens.
    if (!spec || spec->day > GetUnlockedDay() || !IsRewardable(*spec)) return false;
    Missions[missionId].IsRewarded = true;
    AccumulatedPoints += spec->point;
    OnClaimed();
    return true;
}

bool PlayerAttendance7Day::IsMilestoneClaimed(std::string_view id) const {
    return Contains(ClaimedMilestoneIds, id);
}

bool PlayerAttendance7Day::MarkMilestoneClaimed(std::string_view id) {
    if (IsMilestoneClaimed(id)) return false;
    ClaimedMilestoneIds.emplace_back(id);
    OnClaimed();
    return true;
}

void PlayerAttendance7Day::OnClaimed() {
    OnDataChanged.Dispatch();
    SaveAtOnce();
    RequestBadgeCheck(eRedDotFlag::ATTENDANCE7DAY);
}

bool PlayerAttendance7Day::HasClaimableMission() const {
    return std::ranges::any_of(MissionRows(),
                               [this](const auto& spec) { return spec.day <= GetUnlockedDay() && IsRewardable(spec); });
}

bool PlayerAttendance7Day::HasClaimableMilestone() const {
    return std::ranges::any_of(MilestoneRows(), [this](const auto& spec) {
        return spec.RequiredPoint <= AccumulatedPoints && !IsMilestoneClaimed(spec.Id);
    });
}

bool PlayerAttendance7Day::IsAllMilestoneClaimed() const {
    return std::ranges::all_of(MilestoneRows(), [this](const auto& spec) { return IsMilestoneClaimed(spec.Id); });
}

void PlayerAttendance7Day::OnBeforeDailyReset() {
    for (const TAttendance7Day& spec : MissionRows()) {
        Attendance7DayMissionData* mission = Missions.Find(spec.id);
        // Banking 4 (from 10 to 14) on top of 5 stores 9. The snapshot is still 10, so a second
        // call before OnAfterDailyReset could count the same 4 again.
        if (mission && mission->SnapshotSet) mission->Progress = TrackedProgress(spec, *mission);
    }
}

void PlayerAttendance7Day::OnAfterDailyReset() {
    if (!IsUnlocked()) return;
    for (const TAttendance7Day& spec : MissionRows()) {
        Attendance7DayMissionData* mission = Missions.Find(spec.id);
        // A cleared counter gives a snapshot of 0 and one that keeps running gives its present
        // value; either way, growth starts again from nothing on top of the bank.
        if (mission && mission->SnapshotSet) mission->StartSnapshot = CounterOf(spec);
    }
    // One save covers both halves, as OnBeforeDailyReset does not save.
    SaveAtOnce();
}

}  // namespace game
