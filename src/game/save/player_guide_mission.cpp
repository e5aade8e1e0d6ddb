/*
 * Steps through the guide missions by Level, with CurSpec as the table row of that step. Whatever
 * sets Level must call UpdateData, or the type, goal and reward still come from the old row.
 */
#include "game/save/player_guide_mission.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"

namespace game {

using framework::kiv;

void PlayerGuideMission::InitData() {
    _maxGuideMissionLevel = MaxOf(Facade::Spec()->TGuideMission().All(), &TGuideMission::index);
    Level = std::max(Level, 1);
    UpdateData();
}

void PlayerGuideMission::UpdateData() {
    CurSpec = Facade::Spec()->TGuideMission().Get(Level);
    if (!CurSpec) kiv::LogError(base::Format("[PlayerGuideMission] CurSpec is null for Level={0}", Level));
}

eMissionType PlayerGuideMission::Type() const {
    return CurSpec ? CurSpec->type : eMissionType{};
}

int64_t PlayerGuideMission::Max() const {
    // Without a row the goal is unlimited, so a missing step does not count as done at a count of
    // 0.
    return CurSpec ? MissionConditionManager::GetMaxValue(CurSpec->type, CurSpec->value) : kUnlimited;
}

void PlayerGuideMission::SetCount(int64_t count) {
    if (std::exchange(Count, count) != count) RequestSave();
}

bool PlayerGuideMission::TryGetReward(RewardBundle* rewardBundle, bool force) {
    // Forcing skips only the goal; a step still pays once.
    if (!HasGuideMission() || IsRewarded || !(Done() || force)) return false;
    IsRewarded = true;
    ItemSystem::Add(CurSpec->reward_id, CurSpec->reward_count, "GUIDE_MISSION",
                    base::Format("GUIDE_MISSION_{0}", CurSpec->index), rewardBundle);
    RequestSave();
    return true;
}

bool PlayerGuideMission::NextMission() {
    Count = 0;
    IsRewarded = false;
    // Past the end CurSpec keeps the last row, and HasGuideMission turns false by the level alone.
    if (++Level > _maxGuideMissionLevel) {
        OnChangeDataEvent.Dispatch();
        return false;
    }
    // The new row is loaded before the events, so listeners already see the next step.
    UpdateData();
    OnChangeDataEvent.Dispatch();
    OnNextMission.Dispatch();
    RequestSave();
    return true;
}

}  // namespace game
