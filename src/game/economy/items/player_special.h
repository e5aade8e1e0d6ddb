// The two privileges that the shop sells: when each ends, and when its daily reward was last claimed. Every operation
// takes SPEICAL_PREMIUM or SPEICAL_NORMAL, and ignores any other item.
#pragma once

#include "game/save/amount.h"
#include "game/save/save_part.h"

namespace game {

class PlayerSpecial final : public IPlayerDataBase {
public:
    static constexpr int64_t UnlimitedEndTimeSec = kUnlimited;

    PlayerSpecial() : IPlayerDataBase(eUserData::Special) {}

    bool IsActive(eItem type) const { return GetRemainTimeSec(type) > 0; }
    bool IsUnlimited(eItem type) const { return GetEndTimeSec(type) == UnlimitedEndTimeSec; }
    int64_t GetEndTimeSec(eItem type) const;
    int64_t GetRemainTimeSec(eItem type) const;
    /// Time that is left carries over.
    void AddDuration(eItem type, int64_t durationSec);
    void SetUnlimited(eItem type) { Store(ListEndTimeSec, type, UnlimitedEndTimeSec); }

    bool CanClaimDailyReward(eItem type) const;
    int64_t GetLastRewardTimeSec(eItem type) const;
    void MarkDailyRewardClaimed(eItem type);

    // Premium first. A missing entry reads as 0.
    std::vector<int64_t> ListEndTimeSec;
    std::vector<int64_t> ListLastRewardTimeSec;

    engine::Event<eItem> OnSpecialChanged;

    QS_FIELDS(ListEndTimeSec, ListLastRewardTimeSec)

private:
    void Store(std::vector<int64_t>& list, eItem type, int64_t timeSec);
};

}  // namespace game
