// Ready-made transitions. On a scene's root they are that scene's; as the base of a LoadingScreen they are the
// screen's.
#pragma once

#include <string_view>

#include "framework/module/scene/loading_screen.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace framework {

/// Fades from and to black in scaled time, with an image that covers the screen (the link `imageFader`).
class Fader : public engine::Component, public ISceneTransition {
public:
    void Bind(engine::Binder& binder) override;
    engine::Task<> TransitionIn(std::string sceneName) override;
    engine::Task<> TransitionOut(std::string sceneName) override;

protected:
    virtual engine::Task<> Fade(base::Color start, base::Color end, float duration);

private:
    engine::Ref<engine::Image> _imageFader;
};

class Loading final : public LoadingScreen<Fader> {};

/// The base of transitions that an animator plays (the link `animatorFader`).
class FaderAnimation : public engine::Component, public ISceneTransition {
public:
    void Bind(engine::Binder& binder) override;
    engine::Task<> TransitionIn(std::string sceneName) override;
    engine::Task<> TransitionOut(std::string sceneName) override;

protected:
    /// The animator's triggers.
    static constexpr std::string_view In = "In";
    static constexpr std::string_view Out = "Out";

    virtual engine::Task<> AnimationIn() = 0;
    virtual engine::Task<> AnimationOut() = 0;

    engine::Ref<engine::Animator> _animatorFader;
};

/// The base of transitions that are tweens.
class FaderTween : public engine::Component, public ISceneTransition {
public:
    engine::Task<> TransitionIn(std::string sceneName) override;
    engine::Task<> TransitionOut(std::string sceneName) override;

protected:
    virtual engine::Task<> TweenIn() = 0;
    virtual engine::Task<> TweenOut() = 0;
};

}  // namespace framework
