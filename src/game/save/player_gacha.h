// Per gacha: the draws of all time, which decide when its special reward comes, and today's free draw.
#pragma once

#include "game/save/save_part.h"

namespace game {

struct GachaCountData {
    int Id = 0;
    int Count = 0;
    int DailyFreeCount = 0;

    QS_FIELDS(Id, Count, DailyFreeCount)
};

class PlayerGacha final : public IPlayerDataBase {
public:
    PlayerGacha() : IPlayerDataBase(eUserData::Gacha) {}

    int GetCount(int gachaId) const;
    void AddCount(int gachaId);
    void ResetCount(int gachaId);
    bool CanFreeGacha(int gachaId) const;
    void UseFreeGacha(int gachaId);
    void ResetDailyFreeGacha();
    /// The draws until the next special reward, from 1 to the interval.
    int GetRemainCount(int gachaId, int specialRewardCount) const;

    std::vector<GachaCountData> Counts;

    QS_FIELDS(Counts)

private:
    GachaCountData& GetOrCreate(int gachaId);
};

}  // namespace game
