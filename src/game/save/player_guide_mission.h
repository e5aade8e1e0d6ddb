// The player's place in the chain of guide missions. GuideMissionManager keeps its count and moves it on.
#pragma once

#include "game/save/save_part.h"

namespace game {

class RewardBundle;
enum class eMissionType;
struct TGuideMission;

class PlayerGuideMission final : public IPlayerDataBase {
public:
    PlayerGuideMission() : IPlayerDataBase(eUserData::GuideMission) {}

    void InitData() override;
    void CreateData() override { Level = 1; }

    /// False once the chain is finished, and at a step that the table lacks.
    bool HasGuideMission() const { return Level <= _maxGuideMissionLevel && CurSpec; }
    eMissionType Type() const;
    int64_t Max() const;
    bool Done() const { return Count >= Max(); }
    int64_t MissionCount() const { return Done() ? Max() : Count; }

    void UpdateData();
    void SetCount(int64_t count);
    bool TryGetReward(RewardBundle* rewardBundle, bool force = false);
    /// False when the chain has ended.
    bool NextMission();

    int Level = 0;
    int64_t Count = 0;
    bool IsRewarded = false;

    const TGuideMission* CurSpec = nullptr;
    engine::Event<> OnChangeDataEvent;
    engine::Event<> OnNextMission;

    QS_FIELDS(Level, Count, IsRewarded)

private:
    int _maxGuideMissionLevel = 0;
};

}  // namespace game
