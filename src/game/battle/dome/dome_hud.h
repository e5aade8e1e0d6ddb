// The dome's way to its health bar, which also keeps its shields.
#pragma once

#include "game/battle_ui/hud/hp_slider_view.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/battle_ui/hud/ui_in_game_bottom.h"

namespace game {

/// None without a HUD.
inline Ref<HPSliderView> DomeHealthBar() {
    const Ref<InGameUIManager> hud = InGameUIManager::Inst();
    return hud && hud->UIInGameBottom() ? hud->UIInGameBottom()->HPSliderView() : nullptr;
}

}  // namespace game
