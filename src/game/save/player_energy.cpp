/*
 * Tracks ad refills, gem refills and timed supplies by comparing stored times with the calendar.
 * The getters for remaining refills, stock and slots run the matching Tick methods first, so time
 * spent offline is caught up by InitData or the next query. Claims go through those getters,
 * change the counters or slots, grant energy through ItemSystem, and finish in OnChanged, which
 * notifies listeners and requests a save.
 */
#include "game/save/player_energy.h"

#include "base/format.h"
#include "framework/helpers/collections.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"
#include "game/save/calendar.h"
#include "game/save/notices.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"

namespace game {
namespace {

int64_t GradeOption(eEnergySupplyGrade grade, eOption a, eOption b, eOption c) {
    // A grade other than B or C takes the first option, so A is also the fallback.
    const eOption option = grade == eEnergySupplyGrade::B ? b : grade == eEnergySupplyGrade::C ? c : a;
    return base::SaturateCast<int64_t>(SpecCall::Option(option));
}

int GemPurchaseStockMax() {
    return SpecCall::OptionInt(eOption::ENERGY_GEM_PURCHASE_SAVE_MAX);
}

void GrantEnergy(int64_t amount, std::string_view atDetail, RewardBundle* rewardBundle) {
    ItemSystem::Add(eItem::ENERGY, amount, "energy", atDetail, rewardBundle);
}

}  // namespace

void PlayerEnergy::CreateData() {
    const int64_t now = Calendar::Now();
    LastDailyResetTimeSec = now;
    // A non-zero time keeps TickGemPurchaseRefill out of its first-run branch. A new player starts
    // with a full stock and waits the full time for the first supply.
    LastGemPurchaseRefillTimeSec = now;
    GemPurchaseStock = GemPurchaseStockMax();
    NextSupplyGrade = eEnergySupplyGrade::A;
    NextSupplyReadyTimeSec = now + GetSupplyWaitSec(NextSupplyGrade);
}

void PlayerEnergy::InitData() {
    TickDailyReset();
    TickGemPurchaseRefill();
    TickSupply();
}

void PlayerEnergy::TickDailyReset() {
    // The boundary is the UTC date, not 24 hours: a refill used at 23:59 UTC is available again a
    // minute later.
    if (Calendar::IsUtcToday(LastDailyResetTimeSec)) return;
    LastDailyResetTimeSec = Calendar::Now();
    AdPurchaseUsedCount = 0;
    GemPurchaseUsedCount = 0;
    RequestSave();
}

void PlayerEnergy::TickGemPurchaseRefill() {
    const int cap = GemPurchaseStockMax();
    // Zero means that the refill clock never started, so the stock begins full instead of counting
    // days from the epoch.
    if (LastGemPurchaseRefillTimeSec == 0) {
        LastGemPurchaseRefillTimeSec = Calendar::Now();
        GemPurchaseStock = cap;
        return;
    }
    const int64_t days = Calendar::UtcToday() - Calendar::UtcDay(LastGemPurchaseRefillTimeSec);
    // Covers a second call on the same day, and also a clock that has moved back.
    if (days <= 0) return;

    // One purchase returns per UTC day: a stock of 1 with a cap of 3 after five days gives min(3,
    // 6) = 3. A stock already above the cap, as after the option is lowered, is left alone.
    if (GemPurchaseStock < cap) GemPurchaseStock = static_cast<int>(std::min<int64_t>(cap, GemPurchaseStock + days));
    LastGemPurchaseRefillTimeSec = Calendar::Now();
    RequestSave();
}

void PlayerEnergy::TickSupply() {
    const int64_t now = Calendar::Now();
    // Expired slots go first, because the space they free lets the loop below ripen more supplies.
    bool isChanged = std::erase_if(SupplySlots, [now](const auto& slot) { return now >= slot.ExpireTimeSec; }) > 0;

    // Catches up one supply at a time. With waits of 100 s, a due time of 1000, now at 1250 and
    // enough free slots, supplies fall due at 1000, 1100 and 1200, and the next at 1300.
    while (NextSupplyReadyTimeSec != 0 && NextSupplyReadyTimeSec <= now && !AreSlotsFull()) {
        RipenNextSupply();
        isChanged = true;
    }
    // Nothing is banked beyond the slots: a schedule that has fallen behind starts again from now.
    if (NextSupplyReadyTimeSec < now) {
        // A ready time of 0 skips the loop and also ends here, which starts its first wait.
        NextSupplyReadyTimeSec = now + GetSupplyWaitSec(NextSupplyGrade);
        isChanged = true;
    }

    // The getters tick on each call, so an unchanged state must cause no event and no save.
    if (!isChanged) return;
    RequestBadgeCheck(eRedDotFlag::ENERGY);
    OnChanged();
}

bool PlayerEnergy::AreSlotsFull() const {
    return std::ssize(SupplySlots) >= GetSupplyMax();
}

void PlayerEnergy::RipenNextSupply() {
    const int64_t readyTime = NextSupplyReadyTimeSec;
    // Expiry counts from the due time, so a supply noticed late has less time left to be claimed.
    SupplySlots.push_back({NextSupplyGrade, readyTime, readyTime + GetSupplySaveSec(NextSupplyGrade)});
    NextSupplyGrade = GetNextGrade(NextSupplyGrade);
    // Uses the grade just advanced: after an A supply, the wait is that of B.
    NextSupplyReadyTimeSec = readyTime + GetSupplyWaitSec(NextSupplyGrade);
}

void PlayerEnergy::OnChanged() {
    OnEnergyChanged.Dispatch();
    RequestSave();
}

int PlayerEnergy::GetAdPurchaseDailyMax() {
    return SpecCall::OptionInt(eOption::ENERGY_AD_PURCHASE_COUNT);
}

int PlayerEnergy::GetAdPurchaseRemainCount() {
    TickDailyReset();
    // The used count can exceed the limit if the option is lowered during the day; the result then
    // stays at 0.
    return std::max(0, GetAdPurchaseDailyMax() - AdPurchaseUsedCount);
}

bool PlayerEnergy::TryUseAdPurchase(RewardBundle* rewardBundle) {
    if (!CanUseAdPurchase()) return false;
    ++AdPurchaseUsedCount;
    // The one option is both the refills per day and the energy of each.
    GrantEnergy(GetAdPurchaseDailyMax(), "ad_purchase", rewardBundle);
    OnChanged();
    return true;
}

int PlayerEnergy::GetGemPurchaseStock() {
    TickDailyReset();
    TickGemPurchaseRefill();
    return GemPurchaseStock;
}

bool PlayerEnergy::TryUseGemPurchase(RewardBundle* rewardBundle) {
    if (!CanUseGemPurchase()) return false;
    // Only the stock limits gem refills; this count is kept beside it and reset daily.
    ++GemPurchaseUsedCount;
    --GemPurchaseStock;
    GrantEnergy(SpecCall::OptionInt(eOption::ENERGY_GEM_PURCHASE_COUNT), "gem_purchase", rewardBundle);
    OnChanged();
    return true;
}

const std::vector<EnergySupplySlot>& PlayerEnergy::GetSupplySlots() {
    // The result refers to the live list, which later ticks and claims change.
    TickSupply();
    return SupplySlots;
}

int64_t PlayerEnergy::GetNextSupplyRemainSec() {
    TickSupply();
    return AreSlotsFull() ? -1 : std::max<int64_t>(0, NextSupplyReadyTimeSec - Calendar::Now());
}

bool PlayerEnergy::TryClaimSupplyAt(int index, RewardBundle* rewardBundle) {
    // GetSupplySlots ticks first, so the index is checked against the list without expired slots.
    if (!framework::Utils::IsIndexInRange(GetSupplySlots(), index)) return false;
    // Copied because the erase destroys the element, and removed before the grant so that code
    // reached from there cannot find it again.
    const EnergySupplySlot slot = SupplySlots[index];
    SupplySlots.erase(SupplySlots.begin() + index);
    GrantSupplies({slot}, rewardBundle);
    return true;
}

int PlayerEnergy::TryClaimAllSupply(RewardBundle* rewardBundle) {
    if (!HasReadySupply()) return 0;
    // Empties the list before granting, and keeps the slots for both the grant and the returned
    // count.
    const std::vector<EnergySupplySlot> slots = std::exchange(SupplySlots, {});
    GrantSupplies(slots, rewardBundle);
    return static_cast<int>(slots.size());
}

void PlayerEnergy::GrantSupplies(const std::vector<EnergySupplySlot>& slots, RewardBundle* rewardBundle) {
    for (const EnergySupplySlot& slot : slots) {
        GrantEnergy(GetSupplyClaimAmount(slot.Grade), base::Format("supply_{0}", slot.Grade), rewardBundle);
    }
    PlayerInfo& info = *Root().Info;
    // Counts supplies, not claims: taking three at once adds 3, while OnChanged runs once.
    info.Count(info.ClaimSupplyCount, std::ssize(slots));
    OnChanged();
}

int64_t PlayerEnergy::GetSupplyClaimAmount(eEnergySupplyGrade grade) {
    return GradeOption(grade, eOption::ENERGY_SUPPLY_A_ENERGY_AMOUNT, eOption::ENERGY_SUPPLY_B_ENERGY_AMOUNT,
                       eOption::ENERGY_SUPPLY_C_ENERGY_AMOUNT);
}

int64_t PlayerEnergy::GetSupplyWaitSec(eEnergySupplyGrade grade) {
    return GradeOption(grade, eOption::ENERGY_SUPPLY_A_TIME_WAIT, eOption::ENERGY_SUPPLY_B_TIME_WAIT,
                       eOption::ENERGY_SUPPLY_C_TIME_WAIT);
}

int64_t PlayerEnergy::GetSupplySaveSec(eEnergySupplyGrade grade) {
    return GradeOption(grade, eOption::ENERGY_SUPPLY_A_TIME_SAVE, eOption::ENERGY_SUPPLY_B_TIME_SAVE,
                       eOption::ENERGY_SUPPLY_C_TIME_SAVE);
}

int PlayerEnergy::GetSupplyMax() {
    return SpecCall::OptionInt(eOption::ENERGY_SUPPLY_MAX);
}

eEnergySupplyGrade PlayerEnergy::GetNextGrade(eEnergySupplyGrade grade) {
    using enum eEnergySupplyGrade;
    return grade == A ? B : grade == B ? C : A;
}

}  // namespace game
