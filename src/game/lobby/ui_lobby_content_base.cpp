/*
 * Gives the lobby's tab views their common opening: Show plays the entrance that a view may
 * override, then clears away popups.
 */
#include "game/lobby/ui_lobby_content_base.h"

#include "engine/scene/binder.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

QS_COMPONENT(UILobbyContentBase);

void UILobbyContentBase::Bind(engine::Binder& binder) {
    binder.OptionalLink("rtContent", _rtContent);
}

void UILobbyContentBase::Show() {
    PlayShowDirection();
    PopupManager::HideAll();
}

}  // namespace game
