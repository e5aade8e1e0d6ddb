/*
 * Passes the battle's HUD calls on to the top bar, bottom bar, monster tooltip and buff panel,
 * which Bind must have linked. Init prepares the first three, while the buff panel gets its
 * contents each time it is shown.
 */
#include "game/battle_ui/hud/in_game_ui_manager.h"

#include "engine/scene/binder.h"
#include "game/battle_ui/hud/enemy_buff_info.h"
#include "game/battle_ui/hud/monster_tooltip.h"
#include "game/battle_ui/hud/ui_in_game_bottom.h"
#include "game/battle_ui/hud/ui_in_game_top.h"

namespace game {

QS_COMPONENT(InGameUIManager);

void InGameUIManager::Bind(engine::Binder& binder) {
    binder.Link("uiInGameTop", _uiInGameTop);
    binder.Link("uiInGameBottom", _uiInGameBottom);
    binder.Link("monsterTooltip", _monsterTooltip);
    binder.Link("enemyBuffInfo", _enemyBuffInfo);
    binder.Link("canvas", _canvas);
}

void InGameUIManager::Init() {
    _uiInGameTop->Init();
    _uiInGameBottom->Init();
    _monsterTooltip->Init();
}

void InGameUIManager::ShowWithEnterAnimation() {
    // The HUD is shown first, so that both bars start their animations on it.
    Show();
    _uiInGameTop->PlayEnterAnimation();
    _uiInGameBottom->PlayEnterAnimation();
}

void InGameUIManager::ShowEnemyBuffInfo() {
    _enemyBuffInfo->Show();
}

void InGameUIManager::HideEnemyBuffInfo() {
    _enemyBuffInfo->Hide();
}

}  // namespace game
