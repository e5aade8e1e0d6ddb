// TODO: the battle. Only what the save and the offers ask of it is here.
#pragma once

#include "engine/async/event.h"
#include "framework/pattern/singleton.h"

namespace game {

class InGameManager final : public framework::Singleton<InGameManager> {
public:
    static bool IsPlaying() { return false; }
    /// Whether the battle was won.
    engine::Event<bool> OnEndGame;
};

}  // namespace game
