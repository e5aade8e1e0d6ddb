// The start-up: from a fresh process, or a restart, to the lobby. It boots the session, loads the game data and the
// player, and initialises the managers in their order. A step that fails says why, and the game stays on the splash.
#pragma once

#include <string>

#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"
#include "game/session/net_client_manager.h"

namespace game {

class SplashManager final : public framework::SingletonBehaviour<SplashManager> {
public:
    static constexpr bool NoneSingletonPrefab = true;

    /// Whether a start-up has ever got as far as the lobby.
    static inline framework::Static<bool> IsInitialized;

    void Bind(engine::Binder& binder) override;
    void Start() override { Init().Forget(); }
    void OnDisable() override { UnregisterEvents(); }

private:
    engine::Task<> Init();
    engine::Task<bool> StartUp();
    engine::Task<bool> GrpcInitialize();
    void RegisterEvents();
    void UnregisterEvents();
    void OnGameSpecDataLoaded(const NetClientManager::RelayGameSpec& spec);
    void OnLanguageSpecDataLoaded(const std::string& text);

    Ref<Node> _goWorking;
    Ref<Node> _goStopped;
    bool _hasGameData = false;
    bool _hasTexts = false;
};

}  // namespace game
