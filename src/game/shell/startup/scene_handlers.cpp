// What each of the three scenes does when the director enters or leaves it.
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "framework/module/scene/scene_roles.h"
#include "framework/utils/kiv.h"
#include "game/battle/in_game_manager.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_flow.h"
#include "game/lobby/lobby_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_profile.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/universal_scene_handler.h"

namespace game {
namespace {

// Gives the scenes a shared exit, which clears popups and toasts, and a log line for each moment.
// A subclass that overrides a moment has to call the base or Log itself to keep that line.
class SceneHandler : public engine::Component, public framework::ISceneHandler {
public:
    void OnEnterStart() override { Log("OnEnterStart"); }
    void OnEnterDone() override { Log("OnEnterDone"); }

    void OnExit() override {
        // A restart has destroyed the two already.
        if (PopupManager::IsInstantiated()) PopupManager::DestroyAll();
        if (ToastManager::IsInstantiated()) ToastManager::DestroyAll();
        Log("OnExit");
    }

protected:
    explicit SceneHandler(std::string_view scene) : _scene(scene) {}
    void Log(std::string_view moment) const { framework::kiv::LogFormat("[{0}] {1}", _scene, moment); }

private:
    // A view, not a copy, so the name must outlive the handler; the subclasses pass literals.
    std::string_view _scene;
};

class SplashSceneHandler final : public SceneHandler {
public:
    SplashSceneHandler() : SceneHandler("Splash") {}
};

class LobbySceneHandler final : public SceneHandler {
public:
    LobbySceneHandler() : SceneHandler("Lobby") {}
    void Awake() override { Facade::CurrentSceneType = eSceneType::LOBBY; }
    // The interface's method returns nothing to wait on, so the work runs as a detached task and
    // may still be going on after this returns.
    void OnEnterStart() override { Enter().Forget(); }

private:
    engine::Task<> Enter() {
        LobbyManager::Inst()->Init();
        // The lobby view is shown only after the additive scene has finished loading.
        co_await engine::Scenes::Get().LoadAsync("Game", engine::LoadMode::Additive)->done;
        UniversalSceneHandler::ShowLobbyView();
        PDManager::Data().Profile->CheckUnlockAll();

        const bool isFirstBattleDue = PDManager::Data().Stage->ClearedNormalCount() == 0;
        // A player with no cleared normal stage goes straight into battle, so neither LobbyFlow
        // nor the log line below is reached. With one cleared stage, or while IsIapInspection
        // holds, the lobby flow runs.
        if (isFirstBattleDue && !SpecCall::IsIapInspection()) co_return UniversalSceneHandler::GoToInGame();
        LobbyFlow::RunAsync().Forget();
        Log("OnEnterStart");
    }
};

class InGameSceneHandler final : public SceneHandler {
public:
    InGameSceneHandler() : SceneHandler("InGame") {}

    void OnExit() override {
        // The battle is disposed before the base destroys the popups and toasts. The check keeps
        // Inst from being used when no battle is on.
        if (InGameManager::IsPlaying()) InGameManager::Inst()->Dispose();
        SceneHandler::OnExit();
    }
};

QS_COMPONENT(SplashSceneHandler);
QS_COMPONENT(LobbySceneHandler);
QS_COMPONENT(InGameSceneHandler);

}  // namespace
}  // namespace game
