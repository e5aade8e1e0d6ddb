// While the player is away the hero patrols, and earns for every whole hour at the rates of the stages reached. A quick
// patrol buys one win of the current normal stage for energy, a few times a day. All of its state is in the save.
#pragma once

#include <cstdint>

#include "game/save/registered_manager.h"

namespace game {

class RewardBundle;

class PatrolManager final : public RegisteredManager<PatrolManager> {
public:
    static int64_t MaxPatrolSec();
    static double PatrolRewardMult();
    /// Since the last claim, up to the maximum. Negative when the clock has been set back.
    static int64_t GetPatrolTimeSec();
    /// Replaces the bundle's contents with what a claim would give now.
    static void GetRewardBundle(RewardBundle& bundle);
    /// The part of an hour that is left over is lost.
    static bool TryClaimReward();

    static int FastPatrolEnergyCost();
    static int GetFastPatrolEnergyCost(int multiplier) { return multiplier * FastPatrolEnergyCost(); }
    static int QuickPatrolNormalCountMax();
    static int QuickPatrolADCountMax();
    static int64_t EnableMultPatrolEnergy();
    static int64_t AutoMultPatrolEnergy();
    static int64_t CurrentEnergy();
    static bool CanUseQuickPatrolMultiplier();
    static bool CanAutoSelectMaxMultiplier();
    static bool HasQuickPatrolNormalCount();
    static bool HasQuickPatrolADCount();
    static bool HasFastPatrolEnergy(int multiplier);
    static bool CanQuickPatrolNormal(int multiplier);
    static bool CanQuickPatrolAD(int multiplier);
    static bool TryClaimQuickPatrolNormal(int multiplier);
    /// The caller shows the ad first.
    static bool TryClaimQuickPatrolAD(int multiplier);

    /// A quick patrol that counts against no daily limit.
    static bool CanFastPatrol() { return HasFastPatrolEnergy(1); }
    static bool TryClaimFastReward();

private:
    void OnInitialize() override;
};

}  // namespace game
