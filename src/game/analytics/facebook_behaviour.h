// Counts the game's activations with the social network: it starts that network's library after the first scene has
// loaded, and reports every return to the foreground. No game code calls it.
#pragma once

#include "engine/scene/component.h"

namespace game {

class FacebookBehaviour final : public engine::Component {
public:
    static void Initialize();

    void OnApplicationPause(bool isPaused) override;

private:
    void InitActivateApp();

    bool _isInitCalled = false;
};

}  // namespace game
