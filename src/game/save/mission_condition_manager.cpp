/*
 * Turns reports from features into progress of the daily quests and passes them on to the guide
 * missions. A report first adds to the totals in PlayerInfo, then reaches QuestManager, which
 * prefers the counter that the save holds for the type and adds the reported value only where
 * there is none. Counts only move up to a counter, never down to it. Changed counts are announced
 * to the listeners of PlayerQuest, and rewardable quests ask for a badge check.
 */
#include "game/save/mission_condition_manager.h"

#include "base/format.h"
#include "engine/ui/text.h"
#include "framework/helpers/color_text.h"
#include "game/economy/calendars/guide_mission_manager.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/save/player_quest.h"
#include "game/save/player_stage.h"

namespace game {

void QuestManager::UpdateMission() {
    PlayerQuest& part = *PDManager::Data().Quest;
    if (part.Quests.empty()) return;

    for (const auto& quest : part.Quests) {
        // A type without a counter yields -1, which loses against any count from 0 up, so such a
        // quest keeps its progress.
        quest->SetCount(std::max(quest->Count, MissionConditionManager::UpdateMissionCount(quest->Spec()->type)));
    }
    RequestBadgeCheck(eRedDotFlag::QUEST);
    part.OnQuestDataChanged.Dispatch();
}

void QuestManager::ReportMission(eMissionType type, int64_t value) {
    if (!IsInitialized()) return;
    PlayerQuest& part = *PDManager::Data().Quest;
    // Where the type has a counter, the feature must have raised it by now. The quests take the
    // counter's value and ignore the reported one, so an old counter would leave them unchanged.
    const int64_t current = MissionConditionManager::UpdateMissionCount(type);

    // A copy, because a quest that completes leaves the list.
    const SharedList<QuestData> quests = part.DicUnclearedQuestByType[type];
    bool isChanged = false;
    for (auto it = quests.rbegin(); it != quests.rend(); ++it) {
        QuestData& quest = **it;
        const int64_t previous = quest.Count;
        // With a count of 3 and a counter of 5 the quest goes to 5, whatever value was reported.
        // Without a counter, a reported 2 is added to the 3, which also gives 5.
        quest.SetCount(current == MissionConditionManager::kNoCounter ? SaturatingAdd(previous, value)
                                                                      : std::max(previous, current));
        isChanged |= quest.Count != previous;
        if (quest.IsRewardable()) RequestBadgeCheck(eRedDotFlag::QUEST);
    }
    // Dispatched once after the loop, so that listeners see all the quests of this type updated,
    // and not at all when no count moved.
    if (isChanged) part.OnQuestDataChanged.Dispatch();
}

void MissionConditionManager::OnInitialize() {
    // Initialising QuestManager runs UpdateMission, which catches up with counters that moved
    // while reports were still being dropped.
    QuestManager::Inst()->Initialize();
    GuideMissionManager::Inst()->Initialize();
}

void MissionConditionManager::ReportMission(eMissionType type, int64_t value) {
    // IsCreated comes first, so that Inst() is not reached while there is no manager.
    if (!IsCreated() || !Inst()->IsInitialized()) return;
    PDManager::Data().Info->AddMissionAccCount(type, value);
    QuestManager::Inst()->ReportMission(type, value);
    GuideMissionManager::Inst()->ReportMission(type);
}

// Only reads, despite the name. The counters are spread over the info, chip, equipment and stage
// parts of the save, and some types share one.
int64_t MissionConditionManager::UpdateMissionCount(eMissionType type) {
    const PlayerData& data = PDManager::Data();
    const PlayerInfo& info = *data.Info;
    switch (type) {
        using enum eMissionType;
        // Being here is enough to fulfil it, so the count is fixed at 1.
        case DAILY_JOIN: return 1;
        case USE_ENERGY_COUNT: return info.UseEnergyCount;
        case CHIP_MERGE_COUNT: return data.Chip->DailyMergeCount;
        case CHIP_MERGE_COUNT_ACC: return data.Chip->MergeCount;
        case EQ_DISASSEMBLE_COUNT:
        case EQ_DISASSEMBLE_COUNT_ACC: return data.Equipment->DisassembleCount;
        case CLEAR_NORMAL:
        case CLEAR_NORMAL_AT: return data.Stage->ClearedNormalCount();
        case CLEAR_ELITE:
        case CLEAR_ELITE_AT: return data.Stage->ClearedEliteCount();
        case EQUIP_CHIP: return info.EquipChipCount;
        case UPGRADE_RESEARCH: return info.UpgradeResearchCount;
        case UPGRADE_SKILL: return info.UpgradeSkillCount;
        case UPGRADE_GEAR: return info.UpgradeGearCount;
        case PATROL_QUICK: return info.PatrolQuickCount;
        case CONSUME_ENERGY: return info.ConsumeEnergyCount;
        case CLAIM_AD_REWARD: return info.ClaimAdRewardCount;
        case CHALLENGE_ELITE: return info.ChallengeEliteCount;
        case KILL_ENEMY_ACC: return info.KillEnemyCount;
        case CONSUME_GEM: return info.ConsumeGemCount;
        case CUMULATIVE_LOGIN_DAY: return info.DailyVisitCount;
        case PLAYER_LEVEL_REACH: return info.UserLevel;
        case CLAIM_SUPPLY: return info.ClaimSupplyCount;
        case CLAIM_CLEAR_DOUBLE: return info.GameRewardDoubleADCount;
        case CHALLENGE_EQUIP_DUNGEON: return data.Stage->EquipDungeonChallengeCount;
        case REFINE_EQUIPMENT: return info.RefineMissionCount;
        case ACQUIRE_EPIC_CHIP: return info.AcquireEpicChipCount;
        case OPEN_PREMIUM_GACHA: return info.PremiumGachaCount;
        case UPGRADE_DOME: return info.UpgradeDomeCount;
        case CHALLENGE_SHIELD_DUNGEON: return data.Stage->ShieldDungeonChallengeCount;
    }
    // Types without a case end here. The result is -1 and not 0, because 0 is a valid reading of a
    // counter that has not moved yet.
    return kNoCounter;
}

int64_t MissionConditionManager::GetMaxValue(eMissionType type, int64_t conditionValue) {
    // The goal of DAILY_JOIN has to match its fixed count of 1: with a condition value of 7 it
    // could not be reached.
    return type == eMissionType::DAILY_JOIN ? 1 : conditionValue;
}

std::string MissionConditionManager::GetConditionDesc(eMissionType type, int64_t conditionValue) {
    const std::string key = base::Format("Mission_{0}", type);
    const std::string text = type == eMissionType::DAILY_JOIN ? Localize(key) : Localize(key, conditionValue);
    return framework::StringExtension::InsertColor(text, Facade::COLOR_ORANGE);
}

void MissionConditionManager::SetConditionDesc(engine::Text& text, eMissionType type, int64_t conditionValue) {
    text.SetText(GetConditionDesc(type, conditionValue));
}

}  // namespace game
