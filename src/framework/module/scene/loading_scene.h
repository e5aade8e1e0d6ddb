// The game's loading screen. It fades in over the scene that is left, and the change does not wait for the fade.
#pragma once

#include "framework/module/scene/loading_screen.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

class LoadingScene final : public LoadingScreen<engine::Component>, public ISceneTransition {
public:
    void Bind(engine::Binder& binder) override;
    engine::Task<> TransitionIn(std::string sceneName) override;
    engine::Task<> TransitionOut(std::string sceneName) override;

private:
    void FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace framework
