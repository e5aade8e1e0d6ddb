// TODO: the battle. Only what the save and the offers ask of it is here.
#pragma once

#include "engine/async/event.h"
#include "engine/engine.h"

namespace game {

class InGameManager {
public:
    static bool IsPlaying() { return false; }
    /// Whether the battle was won.
    static engine::Event<bool>& OnEndGame() { return engine::Engine::Service<InGameManager>()._onEndGame; }

private:
    engine::Event<bool> _onEndGame;
};

}  // namespace game
