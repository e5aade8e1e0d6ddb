// The live events: schedules, seasons, milestones and the Astral Vow board.
#pragma once

#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

/// When an event runs.
struct TEventSchedule {
    QS_COLUMNS(
        (int, eventId)
        (int, versionId)  // not read
        (eEventType, eventType)
        (std::string, startDate)  // UTC, as in 2025-06-01 00:00:00
        (std::string, endDate)
        (RepeatType, repeatType)
        (std::string, startCron)  // second minute hour day month weekday
        (std::string, endCron)
        (int, lastSeason)  // season numbers continue from here
    );
};

/// The contents of a season; an event's rows rotate.
struct TEventSeason {
    QS_COLUMNS(
        (int, Id)
        (int, EventId)
        (int, SeasonIdx)
        (std::vector<std::string>, MilestoneRewards)  // GroupIds of TEventMilestoneReward
        (std::string, RankReward)  // not read
    );
};

/// A reward for the points of a season.
struct TEventMilestoneReward {
    QS_COLUMNS(
        (std::string, Id)
        (std::string, GroupId)
        (int, RequiredPoint)
        (eItem, ItemId)
        (int, ItemCount)
        (int, Order)
    );
};

/// A prize of the Astral Vow board.
struct TAstralVow {
    QS_COLUMNS(
        (std::string, Id)
        (eItem, ItemId)
        (int, ItemCount)
        (int, Weight)
        (bool, IsSpecial)  // belongs to the jackpot pool
        (int, SlotIndex)
    );
};

/// A named number of an event.
struct TAstralVowOption {
    QS_COLUMNS(
        (int, id)
        (int, EventId)
        (std::string, key)
        (double, value)
    );
};

}  // namespace game
