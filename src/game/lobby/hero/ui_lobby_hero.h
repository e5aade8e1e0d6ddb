// The hero tab.
// TODO: the tab and its three views.
#pragma once

#include "game/lobby/ui_lobby_content_base.h"

namespace game {

class UILobbyHero final : public UILobbyContentBase {
public:
    enum class eViewType { CHIP, EQUIPMENT, TRAIT };

    void SelectView(eViewType /*viewType*/) {}
};

}  // namespace game
