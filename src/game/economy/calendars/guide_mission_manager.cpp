/*
 * Copies the player's counter for the current guide mission's type into that mission, and steps to
 * the next mission once the reward is taken. ReportMission filters by type and hands over to
 * UpdateMission, which either advances or refreshes.
 */
#include "game/economy/calendars/guide_mission_manager.h"

#include "game/analytics/log_manager.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_guide_mission.h"

namespace game {
namespace {

PlayerGuideMission& Guide() {
    return *PDManager::Data().GuideMission;
}

void UpdateMissionCount() {
    if (!Guide().HasGuideMission()) return;
    const int64_t count = MissionConditionManager::UpdateMissionCount(Guide().Type());
    // Without a counter the stored count stays as it is, but listeners are still told.
    if (count != MissionConditionManager::kNoCounter) Guide().SetCount(count);
    Guide().OnChangeDataEvent.Dispatch();
}

void NextMissionData() {
    // Must come before NextMission, while CurSpec still names the finished mission.
    LogManager::Inst()->GUIDE_QUEST(Guide().CurSpec->index);
    // The new mission starts with its own counter's value, not with the old mission's count.
    if (Guide().NextMission()) UpdateMissionCount();
}

}  // namespace

void GuideMissionManager::OnInitialize() {
    UpdateMissionCount();
}

void GuideMissionManager::ReportMission(eMissionType type) {
    if (!IsInitialized() || !Guide().HasGuideMission()) return;
    if (type == Guide().Type()) UpdateMission();
    PDManager::RequestSave(eUserData::GuideMission);
}

void GuideMissionManager::UpdateMission() {
    if (!Guide().HasGuideMission()) return;
    if (Guide().IsRewarded) {
        NextMissionData();
    } else {
        UpdateMissionCount();
    }
    PDManager::RequestSave(eUserData::GuideMission);
}

}  // namespace game
