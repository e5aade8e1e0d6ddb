/*
 * Gives transitions their effect and logs each one. Fader blends the colour of an image frame by
 * frame, from black to clear on the way in and back on the way out. FaderAnimation and FaderTween
 * only log and hand over to the hooks that their subclasses supply.
 */
#include "framework/module/scene/fader.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

using base::Color;
using engine::Task;

constexpr float kFadeSeconds = 0.5f;

void LogTransition(const engine::Component& fader, std::string_view direction, std::string_view sceneName) {
    kiv::Log(base::Format("[{0}::Transition{1}] : {2}", fader.TypeName(), direction, sceneName));
}

}  // namespace

QS_COMPONENT(Fader);
QS_COMPONENT(Loading);

void Fader::Bind(engine::Binder& binder) {
    binder.Link("imageFader", _imageFader);
}

// Not a coroutine itself: the log is written at the call, and the task of Fade is passed on to be
// awaited.
Task<> Fader::TransitionIn(std::string sceneName) {
    LogTransition(*this, "In", sceneName);
    return Fade(Color::Black(), Color::Clear(), kFadeSeconds);
}

Task<> Fader::TransitionOut(std::string sceneName) {
    LogTransition(*this, "Out", sceneName);
    return Fade(Color::Clear(), Color::Black(), kFadeSeconds);
}

Task<> Fader::Fade(Color start, Color end, float duration) {
    for (float elapsed = 0; elapsed <= duration;) {
        // Starts exactly at `start`, as `elapsed` is 0 in the first round. At 0.125 of 0.5 seconds
        // the blend is a quarter.
        _imageFader->SetColor(base::Lerp(start, end, elapsed / duration));
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // Frames seldom land on the duration exactly. If `elapsed` goes from 0.49 to 0.51, the last
    // blend falls short of the end, so the final colour is set outright.
    _imageFader->SetColor(end);
}

void FaderAnimation::Bind(engine::Binder& binder) {
    binder.OptionalLink("animatorFader", _animatorFader);
}

Task<> FaderAnimation::TransitionIn(std::string sceneName) {
    LogTransition(*this, "In", sceneName);
    return AnimationIn();
}

Task<> FaderAnimation::TransitionOut(std::string sceneName) {
    LogTransition(*this, "Out", sceneName);
    return AnimationOut();
}

Task<> FaderTween::TransitionIn(std::string sceneName) {
    LogTransition(*this, "In", sceneName);
    return TweenIn();
}

Task<> FaderTween::TransitionOut(std::string sceneName) {
    LogTransition(*this, "Out", sceneName);
    return TweenOut();
}

}  // namespace framework
