// The shield dungeon's daily reward and key purchases, both by the service day, and its one-time floor rewards. It
// records them; the screens grant the items and take the price.
#pragma once

#include "game/save/calendar.h"
#include "game/save/save_part.h"

namespace game {

struct TShieldDungeonProgressReward;

class PlayerShieldDungeonReward final : public IPlayerDataBase {
public:
    PlayerShieldDungeonReward() : IPlayerDataBase(eUserData::ShieldDungeonReward) {}

    bool CanClaimDaily() const { return DailyRewardLastClaimServiceDay != Calendar::ServiceToday(); }
    void MarkDailyClaimed();

    int GetKeyBuyRemainToday() const;
    bool CanBuyKeyToday() const { return GetKeyBuyRemainToday() > 0; }
    void MarkKeyBought();

    bool IsProgressClaimed(std::string_view id) const;
    bool CanClaimProgress(const TShieldDungeonProgressReward* spec, int clearedFloor) const;
    void MarkProgressClaimed(const std::vector<std::string>& ids);

    int64_t DailyRewardLastClaimServiceDay = Calendar::kNoDay;
    std::vector<std::string> ClaimedProgressIds;
    int64_t DailyKeyBuyServiceDay = Calendar::kNoDay;
    int DailyKeyBuyCount = 0;

    QS_FIELDS(DailyRewardLastClaimServiceDay, ClaimedProgressIds, DailyKeyBuyServiceDay, DailyKeyBuyCount)

private:
    int KeysBoughtToday() const;
};

}  // namespace game
