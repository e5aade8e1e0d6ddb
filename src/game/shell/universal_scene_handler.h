// The ways between the splash, the lobby and a battle. A battle changes no scene: "Game" stays loaded beside "Lobby",
// and going in or out only swaps the interface and the camera.
#pragma once

namespace game::UniversalSceneHandler {

void GoToLobby();
/// Starts a battle of the selected stage. The caller has taken its price.
void GoToInGame();
void GoToLobbyFromInGame();
/// Ends on the dungeon tab, with the shield dungeon's popup open.
void GoToLobbyFromShieldDungeon();
/// Goes from one battle straight into the next.
void RestartInGame();
/// Gives the screen to the lobby's camera, and hides the battle's interface.
void ShowLobbyView();
/// Tears the game down and runs the start-up again. Does nothing while a restart is under way.
void GoToSplash();

}  // namespace game::UniversalSceneHandler
