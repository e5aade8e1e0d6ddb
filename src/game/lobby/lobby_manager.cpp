/*
 * Links the lobby's camera, starts up its UI, and turns a start request into a paid move to the
 * battle scene.
 */
#include "game/lobby/lobby_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_ui.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"

namespace game {

QS_COMPONENT(LobbyManager);

void LobbyManager::Bind(engine::Binder& binder) {
    binder.Link("lobbyCamera", LobbyCamera);
}

void LobbyManager::Init() {
    LobbyUI::Inst()->Init();
}

void LobbyManager::PlayStage() {
    if (!Facade::GetSelectedStage()) return;
    const int cost = SpecCall::OptionInt(eOption::GAME_ENTER_ENERGY_COST);
    // A cost of 0 or less skips both the check and the payment. When the check fails, the refill
    // popup opens and the method ends, with nothing spent and no scene change.
    if (cost > 0 && !ItemSystem::CanUse(eItem::ENERGY, cost)) {
        PopupManager::Show(ePopupType::ENERGY_REFILL);
        return;
    }
    if (cost > 0) ItemSystem::Use(eItem::ENERGY, cost, "stage_enter", "stage_enter");
    UniversalSceneHandler::GoToInGame();
}

}  // namespace game
