// The daily quests. A quest keeps no tally of its own: its count follows one of the save's counters upward.
#pragma once

#include <map>

#include "game/save/save_part.h"

namespace game {

class RewardBundle;
enum class eMissionType;
enum class eQuestCategory;
struct TMission;

class QuestData {
public:
    /// Null when the mission's row is gone. Such quests are dropped at start-up.
    const TMission* Spec() const;
    int64_t MaxValue() const;
    bool IsRewardable() const { return !IsRewarded && Count >= MaxValue(); }
    int64_t RepeatCount() const { return MaxValue() > 0 ? Count / MaxValue() : 0; }

    void SetCount(int64_t count);
    void Reset();
    /// Claims the reward.
    bool SetRewarded(RewardBundle* rewardBundle);

    int Id = 0;
    int64_t Count = 0;
    bool IsRewarded = false;

    engine::Event<> OnPropertyChanged;
    engine::Event<QuestData&> OnComplete;

    QS_FIELDS(Id, Count, IsRewarded)

private:
    mutable const TMission* _spec = nullptr;
};

class PlayerQuest final : public IPlayerDataBase {
public:
    PlayerQuest() : IPlayerDataBase(eUserData::Quest) {}

    void InitData() override;

    void TryCreateQuest(eQuestCategory category);
    void TryRemoveQuest(eQuestCategory category);
    void ResetQuest(eQuestCategory category);
    void UpdateUncleraedQuest();
    void TryRemoveUnclearedQuest(const QuestData& quest);
    bool IsDailyAllCleared() const;

    SharedList<QuestData> Quests;  ///< By id.

    std::map<eQuestCategory, SharedList<QuestData>> DicQuestByCategory;
    std::map<eMissionType, SharedList<QuestData>> DicQuestByType;
    /// The quests that have no reward waiting: still counting, or claimed.
    std::map<eQuestCategory, SharedList<QuestData>> DicUnclearedQuestByCategory;
    std::map<eMissionType, SharedList<QuestData>> DicUnclearedQuestByType;
    engine::Event<> OnQuestDataChanged;

    QS_FIELDS(Quests)

private:
    void InitDic();
    void AddToDic(const std::shared_ptr<QuestData>& quest);
    void RemoveFromDic(const std::shared_ptr<QuestData>& quest);
};

}  // namespace game
