// Takes the player from a "go there" button to a tab, a view or a popup of the lobby.
#pragma once

namespace game {

enum class ePathType;

namespace PathShortcut {

/// Closes all popups on the way. If the place is locked it only says what unlocks it. Some paths lead nowhere.
void Go(ePathType pathType);

}  // namespace PathShortcut
}  // namespace game
