// The beginner's calendar: seven service days of missions, whose points reach milestones. The missions read the save's
// counters, some of which restart every day, so their progress is banked across each daily reset.
#pragma once

#include "base/ordered_map.h"
#include "game/save/calendar.h"
#include "game/save/save_part.h"

namespace game {

struct TAttendance7Day;

struct Attendance7DayMissionData {
    int64_t StartSnapshot = 0;  ///< The counter when tracking began, or after the last daily reset.
    int64_t Progress = 0;       ///< Banked before that.
    bool SnapshotSet = false;
    bool IsRewarded = false;

    QS_FIELDS(StartSnapshot, Progress, SnapshotSet, IsRewarded)
};

class PlayerAttendance7Day final : public IPlayerDataBase {
public:
    static constexpr int DAY_COUNT = 7;

    PlayerAttendance7Day() : IPlayerDataBase(eUserData::Attendance7Day) {}

    bool IsUnlocked() const { return StartTimeSec > 0; }
    /// 0 before the start.
    int GetUnlockedDay() const;
    int64_t GetSecondsUntilDayOpen(int day) const;
    /// Starts the calendar once its content is unlocked; after that, counts today's login.
    void EnsureStarted();

    int64_t GetProgress(const TAttendance7Day& spec) const;
    bool IsComplete(const TAttendance7Day& spec) const;
    bool IsRewarded(int missionId) const;
    bool IsRewardable(const TAttendance7Day& spec) const;
    bool ClaimMissionPoint(int missionId);
    bool IsMilestoneClaimed(std::string_view id) const;
    /// The caller checks the points and grants the item.
    bool MarkMilestoneClaimed(std::string_view id);

    bool HasClaimableMission() const;
    bool HasClaimableMilestone() const;
    bool HasRedDot() const { return HasClaimableMission() || HasClaimableMilestone(); }
    bool IsAllMilestoneClaimed() const;

    void OnBeforeDailyReset();
    void OnAfterDailyReset();

    int64_t StartTimeSec = 0;
    int AccumulatedPoints = 0;
    base::OrderedMap<int, Attendance7DayMissionData> Missions;
    std::vector<std::string> ClaimedMilestoneIds;
    int LoginDayCount = 0;
    int64_t LastLoginServiceDay = 0;

    engine::Event<> OnDataChanged;

    QS_FIELDS(StartTimeSec, AccumulatedPoints, Missions, ClaimedMilestoneIds, LoginDayCount, LastLoginServiceDay)

private:
    void Start();
    bool TakeSnapshot(const TAttendance7Day& spec);
    bool TakeDaySnapshots();
    void OnClaimed();
};

}  // namespace game
