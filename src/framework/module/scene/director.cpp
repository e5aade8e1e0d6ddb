/*
 * Plays a change of scene as one task: input goes off, the new scene loads but is held back, the
 * old one is covered, the new one is activated and then uncovered. RunChange makes a SceneChange
 * for each run and passes it the loading screen and minimum time that the caller chained.
 * Handlers, transitions and progress bars are looked up by scene name. The first scene, which no
 * change leads to, gets its entrance from a start-up hook. The table of loading screens lasts
 * across changes.
 */
#include "framework/module/scene/director.h"

#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "framework/utils/kiv.h"
#include "framework/utils/node_extension.h"

namespace framework {
namespace {

using engine::Ref;
using engine::Scenes;
using engine::Task;

void SetInput(bool isOn) {
    engine::Input::Get().SetEnabled(isOn);
}

/// Who plays which role in a scene. Any of them may be missing.
struct SceneCast {
    static SceneCast Of(const std::string& scene) {
        return {scene, KivEx::FindComponent<ISceneHandler>(scene), KivEx::FindComponent<ISceneTransition>(scene),
                KivEx::FindComponent<ILoadingProgress>(scene)};
    }

    std::string name;
    Ref<ISceneHandler> handler;
    Ref<ISceneTransition> transition;
    Ref<ILoadingProgress> progress;
};

/// One change of scene, from the moment the old scene stops taking input to the moment the new one starts to.
class SceneChange {
public:
    // The old scene's cast is taken while that scene is still active. Of the new one only the name
    // is known yet, and EnterNewScene looks up the rest.
    explicit SceneChange(std::string target) : _from(SceneCast::Of(Scenes::Get().ActiveName())) {
        _to.name = std::move(target);
        SetInput(false);
    }

    Ref<ISceneHandler> NewHandler() const { return _to.handler; }

    Task<> Play(Ref<ISceneLoading> screen, float minLoadingTime) {
        _screen = screen;
        _minLoadingTime = minLoadingTime;
        _load = Scenes::Get().LoadAsync(_to.name);
        // Holds the new scene back until LeaveOldScene has ended, so it cannot replace the old one
        // before that is covered.
        _load->allowActivation = false;

        co_await LeaveOldScene();
        _load->allowActivation = true;
        co_await _load->done;
        co_await EnterNewScene();
    }

    /// After a failure: uncovers whichever scene is there, and lets it take input.
    Task<> Recover() {
        if (_screen) engine::Guarded([this] { _screen->Hide(); });
        // Comes before the transition, unlike in EnterNewScene, so input is back even if that
        // transition fails too.
        SetInput(true);
        if (_from.transition) co_await _from.transition->TransitionIn(_to.name);
    }

private:
    static constexpr float kHalf = 0.5f;

    Task<> LeaveOldScene() {
        // Without a loading screen, the old scene's own bar shows the whole load from 0 to 1
        // before the scene is covered. With one, the screen's bar gives its first half to the load
        // and its second to the new scene's handler.
        if (!_screen && _from.progress) co_await Progress(_from.progress, 0, 1, &SceneChange::LoadProgress);
        if (_from.transition) co_await _from.transition->TransitionOut(_to.name);
        if (_screen) _screen->Show();
        if (const auto transition = _screen.As<ISceneTransition>()) co_await transition->TransitionIn(_to.name);
        if (const auto bar = _screen.As<ILoadingProgress>())
            co_await Progress(bar, 0, kHalf, &SceneChange::LoadProgress);

        // The old scene must not be told to leave for one that cannot be loaded.
        co_await engine::WaitUntil([this] { return LoadProgress() >= 1; });
        if (_from.handler) _from.handler->OnExit();
    }

    Task<> EnterNewScene() {
        // Possible only now that the load is done, since the new scene's components did not exist
        // before.
        _to = SceneCast::Of(_to.name);
        if (_to.handler) _to.handler->OnEnterStart();

        // Starts where the load left the bar: a handler at 0.4 shows as 0.5 + 0.4 * 0.5 = 0.7.
        if (const auto bar = _screen.As<ILoadingProgress>())
            co_await Progress(bar, kHalf, kHalf, &SceneChange::HandlerProgress);
        if (const auto transition = _screen.As<ISceneTransition>()) co_await transition->TransitionOut(_from.name);
        if (_screen) _screen->Hide();
        if (_to.transition) co_await _to.transition->TransitionIn(_from.name);
        SetInput(true);
    }

    /// Fills one stretch of the bar, no faster than the source and than the stretch's share of the minimum time.
    Task<> Progress(Ref<ILoadingProgress> bar, float start, float length, float (SceneChange::*source)() const) {
        // With a minimum of 2 seconds, half a bar takes at least 1. If the source already says 0.6
        // after 0.25 seconds, `done` is held to 0.25 and the bar's first half shows 0.125.
        const double shortest = length * _minLoadingTime;
        engine::Stopwatch watch;
        watch.Start();
        for (float done = 0; done < 1;) {
            done = (this->*source)();
            if (shortest > 0) done = std::min(done, static_cast<float>(watch.Seconds() / shortest));
            if (bar) bar->OnProgress(start + done * length);
            co_await engine::NextFrame();
        }
    }

    float LoadProgress() const {
        // Asking a faulted load for its result brings the failure out here, so that it reaches the
        // catch in RunChange instead of leaving a wait on progress without end.
        if (_load->done.IsFaulted()) _load->done.Result();
        // A load that is held back counts as ready at kReadyProgress, so the division makes that
        // point read as 1.
        return _load->progress / engine::SceneLoad::kReadyProgress;
    }

    // A scene without a handler has nothing more to prepare and counts as finished at once.
    float HandlerProgress() const { return _to.handler ? _to.handler->Progress() : 1; }

    SceneCast _from;
    SceneCast _to;
    Ref<ISceneLoading> _screen;
    float _minLoadingTime = 0;
    std::shared_ptr<engine::SceneLoad> _load;
};

Task<> EnterFirstScene() {
    const SceneCast scene = SceneCast::Of(Scenes::Get().ActiveName());
    if (scene.handler) scene.handler->OnEnterStart();
    if (!scene.transition) co_return;

    SetInput(false);
    {
        // Input returns when this block is left, even through an exception, and so before
        // OnEnterDone runs.
        const engine::Defer restoreInput([] { SetInput(true); });
        co_await scene.transition->TransitionIn({});
    }
    if (scene.handler) scene.handler->OnEnterDone();
}

// The constant exists for its initializer, which adds the hook while the program's statics are set
// up.
[[maybe_unused]] const bool kIsHooked =
    engine::Engine::AddStartUpHook(engine::StartUp::AfterFirstScene, [] { EnterFirstScene().Forget(); });

}  // namespace

QS_COMPONENT(Director);

void Director::Bind(engine::Binder& binder) {
    binder.Link("loadings", _loadings);
}

void Director::OnFireAwake() {
    kiv::Log("[Director] OnFireAwake");
    Scenes::Get().DontDestroyOnLoad(GetNode());
    for (const Ref<engine::Node>& node : _loadings) {
        if (const auto screen = node->GetComponent<ISceneLoading>()) {
            screen->Initialize();
            // Of two nodes with the same name, the first keeps the entry.
            _loadingTable.try_emplace(node->Name(), screen);
        }
    }
}

void Director::OnFireDestroy() {
    _loadingTable.clear();
    kiv::Log("[Director] Destroyed.");
}

Ref<Director> Director::Change(std::string sceneName) {
    const Ref<Director> director = Inst();
    // A call during a change still returns the director, so the chain after it works. Once the
    // running change has passed its first frame it has read its settings, and the next change
    // resets whatever was chained since.
    if (!director->_isLoading) director->RunChange(std::move(sceneName)).Forget();
    return director;
}

Task<> Director::RunChange(std::string sceneName) {
    _isLoading = true;
    // The reset has to come before the first wait, because the caller chains its settings during
    // that wait and a later reset would wipe them.
    _sceneLoading = nullptr;
    _minLoadingTime = 0;
    SceneChange change(sceneName);
    // Lets the caller chain its settings.
    co_await engine::NextFrame();

    // C++ does not allow co_await inside a catch block, so the failure is only noted there and
    // Recover is awaited afterwards.
    bool hasFailed = false;
    try {
        co_await change.Play(_sceneLoading, _minLoadingTime);
    } catch (const std::exception& error) {
        kiv::LogError(base::Format("[Director] The change to {0} failed: {1}", sceneName, error.what()));
        hasFailed = true;
    }
    // Cleared ahead of OnEnterDone and the callback, so either of them may start the next change.
    _isLoading = false;
    if (hasFailed) co_return co_await change.Recover();

    if (const auto handler = change.NewHandler()) handler->OnEnterDone();
    // A copy, because the callback may replace itself.
    if (const DirectorCallback callback = OnChangeCompleteCallback) callback();
}

Ref<Director> Director::WithLoading(const std::string& name) {
    const auto registered = _loadingTable.find(name);
    _sceneLoading = registered != _loadingTable.end() ? registered->second : AddLoadingBuiltIn(name, {});
    if (!_sceneLoading) kiv::LogError("[Director] Can't found loading - " + name);
    return this;
}

Ref<Director> Director::SetMinLoadingTime(float seconds) {
    _minLoadingTime = seconds;
    return this;
}

void Director::RegisterLoading(const std::string& name, Ref<ISceneLoading> sceneLoading) {
    Inst()->AddLoading(name, sceneLoading);
}

void Director::RegisterLoadingBuiltIn(const std::string& name, const std::string& path) {
    Inst()->AddLoadingBuiltIn(name, path);
}

void Director::AddLoading(const std::string& name, Ref<ISceneLoading> sceneLoading) {
    if (!sceneLoading) return;
    // Both the name and the screen must be new: one screen cannot stand under two names.
    for (const auto& [takenName, screen] : _loadingTable) {
        if (takenName == name || screen == sceneLoading) {
            return kiv::LogWarning("[Director] RegisterLoading : Duplicated - " + name);
        }
    }
    sceneLoading->Initialize();
    // A screen stays hidden from here until a change shows it.
    sceneLoading->Hide();
    _loadingTable.emplace(name, sceneLoading);
}

Ref<ISceneLoading> Director::AddLoadingBuiltIn(const std::string& name, const std::string& path) {
    if (_loadingTable.contains(name)) return {};
    const auto screen = KivEx::BuildIfItHas<ISceneLoading>(path.empty() ? name : path, GetNode());
    if (!screen) kiv::LogWarning("[Director] RegisterLoadingBuiltIn : Can't found loading from resource - " + name);
    // A screen that was not found passes through, since AddLoading ignores null, and the null then
    // tells the caller.
    AddLoading(name, screen);
    return screen;
}

void KivEx::OnChangeComplete(Ref<Director> director, DirectorCallback callback) {
    director->OnChangeCompleteCallback = std::move(callback);
}

}  // namespace framework
