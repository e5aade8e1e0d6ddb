// How far the player has come in each stage type, and the best result and star rewards of each stage.
#pragma once

#include <unordered_map>

#include "game/save/save_part.h"

namespace game {

enum class eStageType;

class PlayerStage final : public IPlayerDataBase {
public:
    PlayerStage() : IPlayerDataBase(eUserData::Stage) {}

    void InitData() override;
    void CreateData() override;

    static int NormalMaxStage();
    static int EliteMaxStage();
    static int EquipDungeonMaxStage();
    static int ShieldDungeonMaxStage();

    /// Each takes the number of the next stage to play, and refuses one that does not exist or is no advance.
    bool AdvanceNormalStage(int stage) { return Advance(NormalClearedStage, stage, NormalMaxStage()); }
    bool AdvanceEliteStage(int stage) { return Advance(EliteClearedStage, stage, EliteMaxStage()); }
    bool AdvanceEquipDungeonStage(int stage);
    bool AdvanceShieldDungeonStage(int stage);

    /// Any type but the shield dungeon stands for the equipment dungeon.
    static int GetDungeonMaxStage(eStageType type);
    int GetDungeonClearedStage(eStageType type) const;
    int GetDungeonChallengeCount(eStageType type) const;
    void AddDungeonChallengeCount(eStageType type, int amount);
    bool IsShieldDungeonEverEntered() const { return ShieldDungeonChallengeCount > 0; }
    int ClearedNormalCount() const { return NormalClearedStage - 1; }
    int ClearedEliteCount() const { return EliteClearedStage - 1; }

    // Despite their names, these four are the next stage to play.
    int NormalClearedStage = 1;
    int EliteClearedStage = 1;
    int EquipDungeonClearedStage = 1;
    int ShieldDungeonClearedStage = 1;
    int EquipDungeonChallengeCount = 0;
    int ShieldDungeonChallengeCount = 0;

    QS_FIELDS(NormalClearedStage, EliteClearedStage, EquipDungeonClearedStage, ShieldDungeonClearedStage,
              EquipDungeonChallengeCount, ShieldDungeonChallengeCount)

private:
    bool Advance(int& counter, int stage, int maxStage);
};

struct StageProgressData {
    static constexpr int kStarCount = 3;

    bool TryRenewHpRemaining(int percent);
    bool CanReward(int index) const;
    /// Only marks the star. The caller grants its reward.
    bool TrySetReward(int index);
    int GetStarCount() const;

    int Stage = 0;        ///< See PlayerStageProgress::KeyOf.
    int HpRemaining = 0;  ///< The best of all wins, in percent.
    std::vector<bool> IsRewarded;
    bool IsCleared = false;

    QS_FIELDS(Stage, HpRemaining, IsRewarded, IsCleared)
};

class PlayerStageProgress final : public IPlayerDataBase {
public:
    PlayerStageProgress() : IPlayerDataBase(eUserData::StageProgress) {}

    void InitData() override;

    static int KeyOf(eStageType type, int stageId) { return stageId + 1000 * static_cast<int>(type); }
    void TryClearStage(int stageKey, int hpPercent);
    /// The record of a stage that was never won is not saved.
    std::shared_ptr<StageProgressData> GetOrCreateProgress(int stageKey);

    SharedList<StageProgressData> Progresses;
    std::unordered_map<int, std::shared_ptr<StageProgressData>> DicStageProgress;

    QS_FIELDS(Progresses)
};

}  // namespace game
