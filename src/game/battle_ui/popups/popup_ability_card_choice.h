// TODO: the choice of a card.
#pragma once

#include "framework/pattern/static.h"
#include "game/prelude.h"
#include "game/shell/popups/popup_base.h"

namespace game {

class PopupAbilityCardChoice : public PopupBase {
public:
    static constexpr int MaxStageStartChoiceCount = 4;
    static inline framework::Static<int> StageStartChoiceCount;
};

}  // namespace game
