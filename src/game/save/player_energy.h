// The three extra ways to get energy: refills for an ad, refills for gems, and free supplies that ripen on a timer. The
// energy itself is a currency. Nothing here has a timer of its own: every query brings the state up to date first.
#pragma once

#include "game/save/save_part.h"

namespace game {

class RewardBundle;

QS_ENUM(eEnergySupplyGrade, A, B, C);

struct EnergySupplySlot {
    eEnergySupplyGrade Grade{};
    int64_t CreatedTimeSec = 0;  ///< When it fell due, not when it was noticed.
    int64_t ExpireTimeSec = 0;

    QS_FIELDS(Grade, CreatedTimeSec, ExpireTimeSec)
};

class PlayerEnergy final : public IPlayerDataBase {
public:
    PlayerEnergy() : IPlayerDataBase(eUserData::Energy) {}

    void InitData() override;
    void CreateData() override;

    void TickDailyReset();
    void TickGemPurchaseRefill();
    void TickSupply();

    static int GetAdPurchaseDailyMax();
    bool CanUseAdPurchase() { return GetAdPurchaseRemainCount() > 0; }
    int GetAdPurchaseRemainCount();
    bool TryUseAdPurchase(RewardBundle* rewardBundle);

    bool CanUseGemPurchase() { return GetGemPurchaseStock() > 0; }
    int GetGemPurchaseStock();
    /// The caller has taken the gems.
    bool TryUseGemPurchase(RewardBundle* rewardBundle);

    bool HasReadySupply() { return !GetSupplySlots().empty(); }
    const std::vector<EnergySupplySlot>& GetSupplySlots();
    /// -1 while every slot is taken.
    int64_t GetNextSupplyRemainSec();
    bool TryClaimSupplyAt(int index, RewardBundle* rewardBundle);
    bool TryClaimSupply(RewardBundle* rewardBundle) { return TryClaimSupplyAt(0, rewardBundle); }
    /// Returns how many were claimed.
    int TryClaimAllSupply(RewardBundle* rewardBundle);

    static int64_t GetSupplyClaimAmount(eEnergySupplyGrade grade);
    static int64_t GetSupplyWaitSec(eEnergySupplyGrade grade);
    static int64_t GetSupplySaveSec(eEnergySupplyGrade grade);
    static int GetSupplyMax();
    static eEnergySupplyGrade GetNextGrade(eEnergySupplyGrade grade);

    int64_t LastDailyResetTimeSec = 0;
    int AdPurchaseUsedCount = 0;
    int GemPurchaseUsedCount = 0;
    int GemPurchaseStock = 0;
    int64_t LastGemPurchaseRefillTimeSec = 0;
    eEnergySupplyGrade NextSupplyGrade{};
    int64_t NextSupplyReadyTimeSec = 0;
    std::vector<EnergySupplySlot> SupplySlots;  ///< Oldest first.

    engine::Event<> OnEnergyChanged;

    QS_FIELDS(LastDailyResetTimeSec, AdPurchaseUsedCount, GemPurchaseUsedCount, GemPurchaseStock,
              LastGemPurchaseRefillTimeSec, NextSupplyGrade, NextSupplyReadyTimeSec, SupplySlots)

private:
    bool AreSlotsFull() const;
    void RipenNextSupply();
    void GrantSupplies(const std::vector<EnergySupplySlot>& slots, RewardBundle* rewardBundle);
    void OnChanged();
};

}  // namespace game
