/*
 * Turns the time since a saved stamp into energy. Start-up and the second tick share AddDueEnergy,
 * which grants the whole intervals that have passed and moves the stamp to now. The countdowns are
 * worked out from the same stamp and the current amount, so they keep no state of their own.
 */
#include "game/economy/calendars/energy_recharge_manager.h"

#include "framework/module/time_system.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"

namespace game {
namespace {

constexpr int64_t kInterval = EnergyRechargeManager::RechargeIntervalSec;

int64_t ElapsedSec() {
    return Calendar::Now() - PDManager::Data().Info->LastEnergyRechargeTimeSec;
}

int64_t Deficit() {
    return EnergyRechargeManager::EnergyMax() - ItemSystem::GetAmount(eItem::ENERGY);
}

/// Restarts the clock: the started interval is dropped, and so are points beyond the maximum.
void AddDueEnergy() {
    // After 1000 s, 1000 / 300 gives 3 points; with only 2 missing, 2 are granted.
    const int64_t duePoints = ElapsedSec() / kInterval;
    // Before a full interval the stamp must stay, or the tick would push the next point away every
    // second.
    if (duePoints <= 0) return;
    const int64_t points = std::min(duePoints, Deficit());
    // Above the maximum the deficit is negative, and adding it would take energy away.
    if (points > 0) ItemSystem::Add(eItem::ENERGY, points, "energy_recharge", "auto_recharge");
    PDManager::Data().Info->SetLastEnergyRechargeTimeSec(Calendar::Now());
}

}  // namespace

void EnergyRechargeManager::OnInitialize() {
    PlayerInfo& info = *PDManager::Data().Info;
    // Zero means no stamp yet; counting from it would fill the energy at once.
    if (info.LastEnergyRechargeTimeSec == 0) info.SetLastEnergyRechargeTimeSec(Calendar::Now());
    AddDueEnergy();
    framework::TimeSystem::Inst()->OnSecond.AddListener(this, &EnergyRechargeManager::OnSecond);
}

void EnergyRechargeManager::OnDispose() {
    if (framework::TimeSystem::IsCreated()) framework::TimeSystem::Inst()->OnSecond.RemoveListeners(this);
}

void EnergyRechargeManager::OnSecond() {
    if (Deficit() > 0) AddDueEnergy();
}

int64_t EnergyRechargeManager::EnergyMax() {
    return SpecCall::OptionInt(eOption::ENERGY_MAX) +
           int64_t{SpecExtension::GetActivePrivilegeValue(Facade::Spec()->TPrivilege(), "energyMax")};
}

int64_t EnergyRechargeManager::GetRemainRechargeTimeSec() {
    // 700 s after the stamp, 700 % 300 = 100, which leaves 200 s. A stamp in the future counts as
    // 0 s elapsed and gives the full 300.
    return kInterval - std::max<int64_t>(ElapsedSec(), 0) % kInterval;
}

int64_t EnergyRechargeManager::GetRemainFullChargeTimeSec() {
    const int64_t deficit = Deficit();
    // The running interval covers the first missing point: 3 missing with 200 s left make 2 * 300
    // + 200 = 800 s.
    return deficit < 1 ? 0 : SaturatingAdd(SaturatingMultiply(deficit - 1, kInterval), GetRemainRechargeTimeSec());
}

}  // namespace game
