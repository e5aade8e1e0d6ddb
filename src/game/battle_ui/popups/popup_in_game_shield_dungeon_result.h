// TODO: the result of a shield dungeon.
#pragma once

#include "game/prelude.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class RewardBundle;

class PopupInGameShieldDunGeonResult : public PopupBase {
public:
    void SetStageResult(bool, int, const RewardBundle&) {}
};

}  // namespace game
