// Gacha draws. Every so many draws of a gacha, counted over the player's whole history, give its special reward.
#pragma once

#include "game/economy/items/reward_bundle.h"
#include "game/save/registered_manager.h"

namespace game {

/// Each draw returns the bundle that it was given, with the prizes added. One that cannot be paid adds nothing.
class GachaSystem final : public RegisteredManager<GachaSystem> {
public:
    /// The caller asks PlayerGacha::CanFreeGacha first.
    static RewardBundle ExecuteGachaFree(int gachaId, RewardBundle rewardBundle = RewardBundle());
    static RewardBundle ExecuteGachaA(int gachaId, RewardBundle rewardBundle = RewardBundle());
    static RewardBundle ExecuteGachaB(int gachaId, RewardBundle rewardBundle = RewardBundle());
    static bool CanExecuteGachaA(int gachaId);
    static bool CanExecuteGachaB(int gachaId);
};

}  // namespace game
