// The bubble that explains a tapped term.
#pragma once

#include <string>

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class UITooltipManager final : public framework::SingletonBehaviour<UITooltipManager> {
public:
    // TODO: the bubble itself, its rewards, ShowText and Hide.
    void Show(Vec2 /*screenPos*/, const std::string& /*linkId*/) {}
};

}  // namespace game
