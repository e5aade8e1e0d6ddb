// Two scenes that change to each other behind each kind of loading screen.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "framework/module/scene/director.h"
#include "framework/module/scene/fader.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace samples {
namespace {

using engine::Ref;
using engine::Task;
using framework::Director;
using framework::kiv;

// Moves between two scenes and logs each stage of the way. A button in a SampleSceneHandler calls
// Change, which asks Director for the handler's target and adds a completion log, and ChangeBehind
// then sets a loading screen and a minimum time on the same director. ASceneHandler and
// MainHandler name each other's scene as the target, so the buttons lead back and forth.
// LoadingAnimator and LoadingTween are two such screens, and kChange lets a script ask for the
// same kind of change.
class LoadingAnimator final : public framework::LoadingScreen<framework::FaderAnimation> {
    // A fixed wait that is not read from the animator, so it must be adjusted by hand if the
    // length of the out animation changes.
    static constexpr float kOutSeconds = 2;

    Task<> AnimationIn() override {
        SetTrigger(In);
        // Waits one frame and not for the animation, so the task can end while the animation is
        // still playing.
        co_await engine::NextFrame();
    }

    Task<> AnimationOut() override {
        SetTrigger(Out);
        co_await engine::Delay(kOutSeconds);
    }

    void SetTrigger(std::string_view trigger) {
        kiv::Assert(static_cast<bool>(_animatorFader));
        _animatorFader->SetTrigger(trigger);
    }
};

class LoadingTween final : public framework::LoadingScreen<framework::FaderTween> {
public:
    void Bind(engine::Binder& binder) override {
        // This override replaces the base's Bind, so without this call the links that the base
        // makes would be missing.
        LoadingScreen::Bind(binder);
        binder.Link("goTween", _goTween);
    }

private:
    static constexpr base::Vec2 kPunch{0.2f, 0.2f};
    static constexpr float kPunchSeconds = 2;
    // At 2 seconds each, 100 loops last 200 seconds. TweenIn doesn't wait for them: it ends after
    // a frame and leaves the punch running during the load.
    static constexpr int kPunches = 100;

    Task<> TweenIn() override {
        engine::Tween::PunchScale(_goTween, kPunch, kPunchSeconds).WithLoops(kPunches).Unscaled();
        co_await engine::NextFrame();
    }

    Task<> TweenOut() override { co_await engine::NextFrame(); }

    Ref<engine::Node> _goTween;
};

/// Shows the load on its own bar when a change has no loading screen.
class SampleSceneHandler : public engine::Component,
                           public framework::ISceneHandler,
                           public framework::ILoadingProgress {
public:
    void Bind(engine::Binder& binder) override {
        binder.Link("slider", _slider);
        binder.Handler("OnClickButtonWithLoading", [this] { ChangeBehind("Loading", _minSeconds); });
        // This screen has its own minimum of 3 seconds. From Main that replaces the usual 2, while
        // from SceneA both values are 3.
        binder.Handler("OnClickButtonWithLoadingAnimator",
                       [this] { ChangeBehind("LoadingAnimator", kAnimatorSeconds); });
        binder.Handler("OnClickButtonWithLoadingTween", [this] { ChangeBehind("LoadingTween", _minSeconds); });
        binder.Handler("OnClickButtonWithoutLoading", [this] { Change(); });
    }

    void OnEnterStart() override { Log("OnEnterStart"); }
    void OnEnterDone() override { Log("OnEnterDone"); }
    void OnExit() override { Log("OnExit"); }
    void OnProgress(float progress) override { _slider->SetValue(progress); }

protected:
    // The first name only labels the log, while the second is the scene that the buttons lead to.
    SampleSceneHandler(std::string scene, std::string target, float minSeconds)
        : _scene(std::move(scene)), _target(std::move(target)), _minSeconds(minSeconds) {}

private:
    static constexpr float kAnimatorSeconds = 3;

    void Log(std::string_view what) const { base::LogInfo(base::Format("[{0}] {1}", _scene, what)); }

    Ref<Director> Change() const {
        const Ref<Director> director = Director::Change(_target);
        // The callback copies the target's name and does not capture this, so it doesn't depend on
        // a handler whose scene is being left.
        framework::KivEx::OnChangeComplete(director, [target = _target] {
            kiv::LogColor(base::Format("[{0}] SceneChange Complete", target), framework::LogColors::kCyan);
        });
        return director;
    }

    void ChangeBehind(const std::string& loading, float minSeconds) const {
        Change()->WithLoading(loading)->SetMinLoadingTime(minSeconds);
    }

    std::string _scene;
    std::string _target;
    float _minSeconds;
    Ref<engine::Slider> _slider;
};

class ASceneHandler final : public SampleSceneHandler {
public:
    ASceneHandler() : SampleSceneHandler("SceneA", "Main", 3) {}
};

class MainHandler final : public SampleSceneHandler {
public:
    MainHandler() : SampleSceneHandler("Main", "SceneA", 2) {}
    void Awake() override { Director::RegisterLoadingBuiltIn("Loading"); }
};

// The words after the verb are the scene, the loading screen and the seconds, so "change SceneA
// Loading 2" asks for SceneA behind "Loading" for at least 2 seconds. It goes to Director
// directly, without the completion log that the buttons add.
const playtest::ScriptStep kChange{
    "change SCENE LOADING TIME", "Begins a change of scene behind a loading screen",
    [](playtest::Driver& driver, const playtest::Words& words) {
        // The result is dropped, as the call is made for its effect before Director is used.
        driver.Game();
        Director::Change(words[0])->WithLoading(words[1])->SetMinLoadingTime(words.Seconds(2));
    }};

}  // namespace

QS_COMPONENT(LoadingAnimator);
QS_COMPONENT(LoadingTween);
QS_COMPONENT(ASceneHandler);
QS_COMPONENT(MainHandler);

}  // namespace samples
