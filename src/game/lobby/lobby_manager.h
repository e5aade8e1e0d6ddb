// The lobby scene's own service: its camera, and the way from the start button into a battle.
#pragma once

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class LobbyManager final : public framework::SingletonBehaviour<LobbyManager> {
public:
    static constexpr bool NoneSingletonPrefab = true;

    void Bind(engine::Binder& binder) override;
    static void Init();
    /// Pays for the selected stage and starts it. A player who lacks the energy is offered a refill.
    static void PlayStage();

    Ref<engine::Camera> LobbyCamera;
};

}  // namespace game
