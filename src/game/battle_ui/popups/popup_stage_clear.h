// TODO: the result of a battle, and its rewards.
#pragma once

#include "game/economy/items/reward_bundle.h"
#include "game/prelude.h"
#include "game/shell/popups/popup_base.h"

namespace game {

enum class eStageType;

class PopupStageClear : public PopupBase {
public:
    static RewardBundle CollectStageClearRewards(eStageType, int, int) { return RewardBundle(); }
    void SetStageResult(bool, int, const RewardBundle&) {}
};

}  // namespace game
