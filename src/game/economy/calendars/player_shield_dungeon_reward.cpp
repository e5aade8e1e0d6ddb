/*
 * Stores claims and key purchases with their service day, so no reset is needed: a count with an
 * older day simply reads as 0. The Mark methods do not test whether a claim or purchase is
 * allowed; callers ask the Can methods first.
 */
#include "game/economy/calendars/player_shield_dungeon_reward.h"

#include "framework/helpers/collections.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"

namespace game {

void PlayerShieldDungeonReward::MarkDailyClaimed() {
    DailyRewardLastClaimServiceDay = Calendar::ServiceToday();
    SaveAtOnce();
    RequestBadgeCheck(eRedDotFlag::SHIELD_DUNGEON_DAILY);
}

int PlayerShieldDungeonReward::KeysBoughtToday() const {
    return DailyKeyBuyServiceDay == Calendar::ServiceToday() ? DailyKeyBuyCount : 0;
}

int PlayerShieldDungeonReward::GetKeyBuyRemainToday() const {
    // Stays at 0 if the limit is lower than what was already bought today.
    return std::max(0, SpecCall::OptionInt(eOption::DUNGEON_KEY_SHIELD_DAILY_BUY_COUNT) - KeysBoughtToday());
}

void PlayerShieldDungeonReward::MarkKeyBought() {
    // Must run before the day is stamped: after 3 keys yesterday this gives 0 + 1 = 1, while the
    // other order would give 4.
    DailyKeyBuyCount = KeysBoughtToday() + 1;
    DailyKeyBuyServiceDay = Calendar::ServiceToday();
    SaveAtOnce();
}

bool PlayerShieldDungeonReward::IsProgressClaimed(std::string_view id) const {
    return Contains(ClaimedProgressIds, id);
}

bool PlayerShieldDungeonReward::CanClaimProgress(const TShieldDungeonProgressReward* spec, int clearedFloor) const {
    return spec && clearedFloor >= spec->RequiredClearStage && !IsProgressClaimed(spec->Id);
}

void PlayerShieldDungeonReward::MarkProgressClaimed(const std::vector<std::string>& ids) {
    bool isAnyNew = false;
    // Ids already recorded are passed over, and the whole batch makes at most one save.
    for (const std::string& id : ids) isAnyNew |= framework::ListExtension::AddUnique(ClaimedProgressIds, id);
    if (isAnyNew) SaveAtOnce();
}

}  // namespace game
