// The recurring goals: attendance, the monthly calendar, quests, guide missions, leaderboards and achievements.
#pragma once

#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

/// A mission of the seven-day attendance event.
struct TAttendance7Day {
    QS_COLUMNS(
        (int, id)
        (int, day)
        (eMissionType, type)
        (int, value)  // the target
        (int, point)
        (eProgressType, progressType, .storedAs = "progress Type")
        (ePathType, path)
    );
};

/// A reward for attendance points.
struct TAttendance7DayMilestone {
    QS_COLUMNS(
        (std::string, Id)
        (int, RequiredPoint)
        (eItem, ItemId)
        (int, ItemCount)
        (int, Order)
    );
};

/// A day of the check-in calendar.
struct TMonthlyReward {
    QS_COLUMNS(
        (int, id)
        (int, day)  // only orders the rows
        (eItem, itemId)
        (int, itemCount)
    );
};

/// A bonus for a number of claimed days.
struct TMonthlyRewardBonus {
    QS_COLUMNS(
        (std::string, Id)
        (int, RequiredDay)
        (bool, IsSelectable)  // the player picks one item; otherwise the first is granted
        (std::vector<eItem>, RewardItems)
        (std::vector<int>, RewardCounts)
        (int, Order)  // not read
    );
};

/// A quest.
struct TMission {
    QS_COLUMNS(
        (int, id)
        (eQuestCategory, category)
        (eMissionType, type)
        (std::int64_t, value)  // the target
        (eItem, reward_id)
        (std::int64_t, reward_count)
        (ePathType, path)
    );
};

/// A step of the guide-mission chain.
struct TGuideMission {
    QS_COLUMNS(
        (int, index)  // the step, from 1 without gaps
        (eMissionType, type)
        (std::int64_t, value)  // the target
        (eItem, reward_id)
        (std::int64_t, reward_count)
        (ePathType, path)
    );
};

/// A leaderboard.
struct TLeaderBoard {
    QS_COLUMNS(
        (std::string, playerRankId)  // the server's name for it
        (bool, isActive)
        (int, minScore)
        (int, likeRewardGold)
        (int, listCount)  // 0 loads 100 entries
    );
};

/// An achievement of the platform's game service.
struct TStoreAchievement {
    QS_COLUMNS(
        (std::string, achievementId)
        (eConditionType, condition)
        (std::string, iosId)  // not read
        (std::string, andoridId)  // empty is never reported
        (bool, isIncremental)
        (int, maxProgress)
    );
};

}  // namespace game
