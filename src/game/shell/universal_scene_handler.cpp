/*
 * Moves the player between the splash, the lobby and a battle. The lobby and the splash are
 * reached by a scene change through the director, while entering or leaving a battle switches
 * interfaces, cameras and the time scale in place. Starting and restarting a battle share one
 * helper, which falls back to the lobby on failure. The restart of the whole game is the only path
 * that spans several frames, and a static flag keeps it from running twice.
 */
#include "game/shell/universal_scene_handler.h"

#include "engine/async/wait.h"
#include "engine/render/camera.h"
#include "framework/module/scene/director.h"
#include "framework/module/time_system.h"
#include "framework/pattern/dont_destroy_object.h"
#include "game/battle/in_game_manager.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/economy/offers/offer_manager.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_flow.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/projectiles/missile_skin.h"
#include "game/save/scoped_flag.h"
#include "game/session/net_client_manager.h"
#include "game/shell/loading_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game::UniversalSceneHandler {
namespace {

using framework::TimeSystem;

constexpr float kMinLoadingSeconds = 0.5f;
constexpr double kRestartDelaySeconds = 1;

framework::Static<bool> s_isGoingToSplash;

void ChangeScene(std::string name) {
    framework::Director::Change(std::move(name))->WithLoading("LoadingScene")->SetMinLoadingTime(kMinLoadingSeconds);
}

void UseBattleCamera(bool isInBattle) {
    // The two cameras are switched together, so that just one of them is enabled.
    LobbyManager::Inst()->LobbyCamera->SetEnabled(!isInBattle);
    CameraManager::MainCam()->SetEnabled(isInBattle);
}

/// A battle that cannot start must not leave the player on an empty field.
bool StartBattleOrLeave() {
    // Starts as false, so an Initialize that is cut short inside Guarded counts as a failure, just
    // like one that returns false.
    bool isStarted = false;
    engine::Guarded([&] { isStarted = InGameManager::Inst()->Initialize(); });
    if (!isStarted) GoToLobbyFromInGame();
    return isStarted;
}

engine::Task<> Restart() {
    // Lives in the coroutine's frame, so the flag stays up across both waits and drops however the
    // coroutine ends.
    const ScopedFlag restarting(*s_isGoingToSplash);
    // The request ends with the overlay, which stands under the persistent root.
    LoadingManager::AddRequest("GoToSplash", eLoadingType::HARD_BLOCK);
    LobbyFlow::ResetStatics();
    ItemShopSlot::ClearScreenSessions();
    if (TimeSystem::Inst()->IsInitialized()) TimeSystem::Inst()->SetTimeScaleDefaultAll();
    // Counts real time, so a paused or slowed game does not stretch it.
    co_await engine::DelayUnscaled(kRestartDelaySeconds);
    // The director would ignore the change, and leave the game torn down.
    co_await engine::WaitWhile([] { return framework::Director::Inst()->IsLoading(); });

    // There is no wait from here to the end, so no frame runs between the teardown and the request
    // for the new scene. The managers are cleared while the persistent root still exists, and the
    // root is looked up before IsLock is raised.
    NetClientManager::Instance().Shutdown();
    framework::ManagerController::Inst()->ClearAll();
    const Ref<Node> persistentRoot = framework::DontDestroyObject::Inst()->GetNode();
    framework::SingletonSetting::IsLock = true;
    engine::DestroyImmediate(persistentRoot);
    ChangeScene("Splash");
}

}  // namespace

void GoToLobby() {
    Facade::CurrentSceneType = eSceneType::LOBBY;
    ChangeScene("Lobby");
}

void GoToInGame() {
    Facade::CurrentSceneType = eSceneType::INGAME;
    MissileSkinProvider::Prepare();
    LobbyUI::Inst()->Hide();
    TimeSystem::Inst()->SetTimeScaleDefaultAll();
    InGameUIManager::Inst()->Show();
    // On failure the lobby is already back, with its scene type, interface and camera. Going on
    // would hook the offers and put the battle's camera over it.
    if (!StartBattleOrLeave()) return;
    OfferManager::Inst()->HookInGame();
    UseBattleCamera(true);
}

void ShowLobbyView() {
    InGameUIManager::Inst()->Hide();
    UseBattleCamera(false);
}

void GoToLobbyFromInGame() {
    Facade::CurrentSceneType = eSceneType::LOBBY;
    Facade::RefreshCurrentStage();
    TimeSystem::Inst()->SetTimeScaleDefaultAll();
    ShowLobbyView();
    LobbyUI::Inst()->Show();
    // The battle is disposed of only after the lobby's camera and interface have taken the screen.
    InGameManager::Inst()->Dispose();
    SoundManager::PlayBGM("BGM_Lobby");
}

void GoToLobbyFromShieldDungeon() {
    GoToLobbyFromInGame();
    LobbyUI::Inst()->Bottom()->Select(UILobbyBottom::eViewType::TAB_5);
    PopupManager::Show(ePopupType::SHIELD_DUNGEON_INFO);
}

void RestartInGame() {
    TimeSystem::Inst()->SetTimeScaleDefaultAll();
    // The old battle must be gone before Initialize runs for the next one. The scene type, camera
    // and interface are left alone, since they are already those of a battle; if the start fails,
    // the helper switches them to the lobby.
    InGameManager::Inst()->Dispose();
    PopupManager::CloseAll();
    StartBattleOrLeave();
}

void GoToSplash() {
    if (!s_isGoingToSplash) Restart().Forget();
}

}  // namespace game::UniversalSceneHandler
