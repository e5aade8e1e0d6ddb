// What a stage pays. These only work the amounts out: PopupStageClear::CollectStageClearRewards grants them.
#pragma once

#include "game/economy/items/reward_bundle.h"

namespace game {

struct TStageReward;

namespace StageRewards {

/// The table of losses has this many waves. Later ones pay as the last.
inline constexpr int kLastPaidWave = 20;

RewardBundle ForWin(const TStageReward& stage);
/// `level` is the battle's, from 0. Without `paysForWaves` there is only what every end of the stage pays.
RewardBundle ForLoss(const TStageReward& stage, int level, bool paysForWaves);

// As the player is shown them beforehand: the random tower has its display item, and a loss leaves out the experience.
RewardBundle PreviewWin(const TStageReward& stage);
RewardBundle PreviewLoss(const TStageReward& stage, int level, bool paysForWaves);

}  // namespace StageRewards
}  // namespace game
