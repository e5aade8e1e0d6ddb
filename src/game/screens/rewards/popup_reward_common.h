// TODO: the popup and its template.
#pragma once

#include "game/shell/popups/popup_manager.h"

namespace game {

class RewardBundle;

class PopupRewardCommon final : public PopupBase {
public:
    void SetData(const RewardBundle&) {}
};

}  // namespace game
