// Regenerates energy up to its maximum, one point at a time, and catches up at start-up.
#pragma once

#include <cstdint>

#include "game/save/registered_manager.h"

namespace game {

class EnergyRechargeManager final : public RegisteredManager<EnergyRechargeManager> {
public:
    static constexpr int64_t RechargeIntervalSec = 300;

    /// With the privileges' bonus. Rewards can take the energy above it.
    static int64_t EnergyMax();
    /// Until the next point; never 0.
    static int64_t GetRemainRechargeTimeSec();
    static int64_t GetRemainFullChargeTimeSec();

private:
    void OnInitialize() override;
    void OnDispose() override;
    void OnSecond();
};

}  // namespace game
