/*
 * Passes the start of a battle on to the health bar and the tower row, each of which resets
 * itself, and slides the whole bottom area in as one piece when asked.
 */
#include "game/battle_ui/hud/ui_in_game_bottom.h"

#include "engine/scene/binder.h"
#include "game/battle_ui/hud/hp_slider_view.h"
#include "game/battle_ui/hud/hud_area.h"
#include "game/battle_ui/hud/select_tower_view.h"

namespace game {

QS_COMPONENT(UIInGameBottom);

void UIInGameBottom::Bind(engine::Binder& binder) {
    binder.Link("enterBottomArea", _enterBottomArea);
    binder.Link("hpSliderView", _hpsliderView);
    binder.Link("selectSkillView", _selectSkillView);
}

void UIInGameBottom::Init() {
    _hpsliderView->Init();
    _selectSkillView->Init();
}

void UIInGameBottom::PlayEnterAnimation() {
    _enterBottomArea->SlideIn();
}

}  // namespace game
