/*
 * Holds the quests and four lookup maps derived from them, by category and by type. InitData
 * rebuilds the lookups from the saved quests and then adds a quest for each daily mission without
 * one. SetCount moves a quest's progress and takes it off the uncleared lists once its goal is
 * reached; SetRewarded then pays out. UpdateUncleraedQuest recomputes the uncleared lists after
 * quests are created, removed or reset.
 */
#include "game/save/player_quest.h"

#include "base/format.h"
#include "framework/helpers/collections.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"

namespace game {

const TMission* QuestData::Spec() const {
    if (!_spec) _spec = Facade::Spec()->TMission().Get(Id);
    return _spec;
}

int64_t QuestData::MaxValue() const {
    // Without a row the goal is kUnlimited, which keeps an ordinary count from making the quest
    // rewardable.
    return Spec() ? MissionConditionManager::GetMaxValue(Spec()->type, Spec()->value) : kUnlimited;
}

void QuestData::SetCount(int64_t count) {
    const bool wasRewardable = IsRewardable();
    const int64_t previous = std::exchange(Count, count);
    // Only the step into the rewardable state is announced: with a goal of 5, going from 4 to 5
    // dispatches OnComplete, 5 to 6 does not.
    if (!wasRewardable && IsRewardable()) {
        OnComplete.Dispatch(*this);
        // This erases from the uncleared lists, so a loop over one of them that calls SetCount has
        // to walk a copy.
        PDManager::Data().Quest->TryRemoveUnclearedQuest(*this);
    }
    if (count == previous) return;
    OnPropertyChanged.Dispatch();
    PDManager::RequestSave(eUserData::Quest);
}

void QuestData::Reset() {
    // The lookup lists stay as they were; ResetQuest refreshes them after its loop.
    Count = 0;
    IsRewarded = false;
    PDManager::RequestSave(eUserData::Quest);
}

bool QuestData::SetRewarded(RewardBundle* rewardBundle) {
    if (!IsRewardable()) return false;
    // Set before the reward is added, so that a repeated claim from inside the grant is refused.
    IsRewarded = true;
    ItemSystem::Add(Spec()->reward_id, Spec()->reward_count, "DAILY_QUEST", base::Format("DAILY_QUEST_{0}", Id),
                    rewardBundle);
    OnPropertyChanged.Dispatch();
    RequestBadgeCheck(eRedDotFlag::QUEST);
    PDManager::SaveImmediately().Forget();
    PDManager::Data().Pass->SyncQuestAll();
    return true;
}

void PlayerQuest::InitData() {
    InitDic();
    // Dropped before the next loop because AddToDic dereferences Spec().
    std::erase_if(Quests, [](const auto& quest) { return !quest->Spec(); });
    for (const auto& quest : Quests) AddToDic(quest);
    TryCreateQuest(eQuestCategory::DAILY);
}

void PlayerQuest::InitDic() {
    for (const auto category : base::EnumValues<eQuestCategory>()) {
        DicQuestByCategory[category].clear();
        DicUnclearedQuestByCategory[category].clear();
    }
    for (const auto type : base::EnumValues<eMissionType>()) {
        DicQuestByType[type].clear();
        DicUnclearedQuestByType[type].clear();
    }
}

void PlayerQuest::AddToDic(const std::shared_ptr<QuestData>& quest) {
    framework::ListExtension::AddUnique(DicQuestByCategory[quest->Spec()->category], quest);
    framework::ListExtension::AddUnique(DicQuestByType[quest->Spec()->type], quest);
}

void PlayerQuest::RemoveFromDic(const std::shared_ptr<QuestData>& quest) {
    std::erase(DicQuestByCategory[quest->Spec()->category], quest);
    std::erase(DicQuestByType[quest->Spec()->type], quest);
}

void PlayerQuest::TryCreateQuest(eQuestCategory category) {
    for (const TMission* spec : SpecExtension::GetByCategory(Facade::Spec()->TMission(), category)) {
        auto quest = FindBy(Quests, &QuestData::Id, spec->id);
        if (!quest) {
            quest = Quests.emplace_back(std::make_shared<QuestData>());
            quest->Id = spec->id;
        }
        // Runs for existing quests as well; AddUnique keeps them from being listed twice.
        AddToDic(quest);
    }
    std::ranges::stable_sort(Quests, {}, &QuestData::Id);
    UpdateUncleraedQuest();
}

void PlayerQuest::TryRemoveQuest(eQuestCategory category) {
    // Walks a copy, since RemoveFromDic erases from the list being read.
    for (const auto& quest : SharedList<QuestData>(DicQuestByCategory[category])) {
        std::erase(Quests, quest);
        RemoveFromDic(quest);
    }
    UpdateUncleraedQuest();
}

void PlayerQuest::ResetQuest(eQuestCategory category) {
    for (const auto& quest : DicQuestByCategory[category]) quest->Reset();
    UpdateUncleraedQuest();
}

void PlayerQuest::UpdateUncleraedQuest() {
    for (auto& [category, quests] : DicUnclearedQuestByCategory) quests.clear();
    for (auto& [type, quests] : DicUnclearedQuestByType) quests.clear();

    for (const auto& [category, quests] : DicQuestByCategory) {
        for (const auto& quest : quests) {
            if (quest->IsRewardable()) continue;
            DicUnclearedQuestByCategory[category].push_back(quest);
            DicUnclearedQuestByType[quest->Spec()->type].push_back(quest);
        }
    }
}

void PlayerQuest::TryRemoveUnclearedQuest(const QuestData& quest) {
    // The caller passes just a reference, so the match is by address.
    const auto isThisQuest = [&](const auto& other) { return other.get() == &quest; };
    std::erase_if(DicUnclearedQuestByCategory[quest.Spec()->category], isThisQuest);
    std::erase_if(DicUnclearedQuestByType[quest.Spec()->type], isThisQuest);
}

bool PlayerQuest::IsDailyAllCleared() const {
    const auto daily = DicQuestByCategory.find(eQuestCategory::DAILY);
    // all_of is true for an empty list, so having no daily quests is ruled out first.
    return daily != DicQuestByCategory.end() && !daily->second.empty() &&
           std::ranges::all_of(daily->second, &QuestData::IsRewarded);
}

}  // namespace game
