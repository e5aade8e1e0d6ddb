/*
 * Fades a canvas group in and out around a change of scene, with both transitions only starting
 * the tween and finishing without waiting for it.
 */
#include "framework/module/scene/loading_scene.h"

#include "engine/ui/canvas.h"
#include "framework/helpers/tween_extensions.h"

namespace framework {

QS_COMPONENT(LoadingScene);

void LoadingScene::Bind(engine::Binder& binder) {
    LoadingScreen::Bind(binder);
    _canvasGroup = binder.Require<engine::CanvasGroup>();
}

engine::Task<> LoadingScene::TransitionIn(std::string sceneName) {
    kiv::Log("[Loading::TransitionIn] : " + sceneName);
    _canvasGroup->SetBlocksTouches(true);
    _canvasGroup->SetAlpha(0);
    FadeTo(1);
    co_return;
}

engine::Task<> LoadingScene::TransitionOut(std::string sceneName) {
    kiv::Log("[Loading::TransitionOut] : " + sceneName);
    FadeTo(0);
    co_return;
}

void LoadingScene::FadeTo(float alpha) {
    constexpr float kFadeSeconds = 0.3f;
    // A fade still under way is stopped first, or the old and new tweens would both write the
    // alpha.
    TweenExtensions::Stop(_canvasGroup);
    engine::Tween::Alpha(_canvasGroup, alpha, kFadeSeconds).Unscaled();
}

}  // namespace framework
