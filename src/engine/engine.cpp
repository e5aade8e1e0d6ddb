/*
 * Owns the services, phase events and random sources of one running engine, which g_engine points
 * to from construction to the end of ShutDown. The constructor makes the core services, Start runs
 * the hooks around the first scene, and Step advances time once and then runs the phases in order.
 * Services register their release through Keep, and ShutDown calls these from the newest back,
 * ending objects and tasks while the core services still stand.
 */
#include "engine/engine.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/async/task.h"
#include "engine/frame_costs.h"
#include "engine/heap_pages.h"
#include "engine/scene/lifetimes.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/updates.h"

namespace engine {
namespace {

constexpr int kPhaseCount = static_cast<int>(Phase::EndOfFrame) + 1;

constinit Engine* g_engine = nullptr;
// Initialised at compile time, so other files' static initialisers can add hooks whatever their
// order.
constinit std::vector<std::pair<StartUp, void (*)()>> g_startUpHooks;

void RunHooks(StartUp when) {
    // Hooks stay registered, so a later engine in the same process runs them again.
    for (const auto& [time, hook] : g_startUpHooks) {
        if (time == when) Guarded(hook);
    }
}

template <class Callback>
void TellWokenComponents(Callback callback) {
    for (const Ref<Component>& component : FindObjectsOfType<Component>(Search::IncludeInactive)) {
        // An earlier callback may have destroyed a component further on, hence the test before
        // each call.
        if (component && component->HasWoken()) Guarded([&] { callback(*component); });
    }
}

}  // namespace

struct Engine::State {
    // Stands before the two generators, whose initialisers read its seed.
    EngineConfig config;
    base::Random random{config.seed};
    base::Random cosmeticRandom{~config.seed};
    std::array<Event<>, kPhaseCount> phases;
    std::vector<std::function<void()>> serviceReleases;
    size_t coreServiceCount = 0;
    int64_t wallClockShift = 0;
    /// The real clock at which the milliseconds since the start were last counted, and that count.
    double unixClockAt = std::numeric_limits<double>::quiet_NaN();
    int64_t unixElapsed = 0;
    bool isPaused = false;
    bool hasFocus = true;
    bool isStepping = false;
    bool isQuitRequested = false;
    bool isShuttingDown = false;
};

Engine::Engine(EngineConfig config) : _state(new State{std::move(config)}) {
    if (g_engine) throw std::logic_error("there is an engine already");
    // Set before the first Service call, since Provide reaches the engine through Current.
    g_engine = this;
    KeepHeapOnLargePages();
    Time::Reset();
    // Made first, so that they end last.
    Service<Templates>();
    Service<Lifetimes>();
    Service<Scheduler>();
    Service<Updates>();
    Service<Scenes>();
    _state->coreServiceCount = _state->serviceReleases.size();

    try {
        const std::string templates = Config().contentFolder + "/templates";
        if (!Config().contentFolder.empty() && std::filesystem::exists(templates))
            Templates::Get().LoadFolder(templates);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the services are ended
        // here.
        ShutDown();
        throw;
    }
}

Engine::~Engine() {
    ShutDown();
}

void Engine::ShutDown() {
    _state->isShuttingDown = true;
    EndObjectsAndTasks();
    OnShutdown.Dispatch();
    std::vector<std::function<void()>>& releases = _state->serviceReleases;
    // With a core of 5 and 3 more services, the second EndObjectsAndTasks comes once the 3 are
    // released. If it makes a new service, the size is 6 again, so that one is released and the
    // pass repeated.
    while (!releases.empty()) {
        // A service may have made objects or started tasks on its way out.
        if (releases.size() == _state->coreServiceCount) EndObjectsAndTasks();
        // Off the list before it is called, as a service's end can add another to the list.
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
    g_engine = nullptr;
}

void Engine::EndObjectsAndTasks() {
    // Ending things can create new ones, so passes repeat until one finds nothing to end.
    for (bool endedAny = true; endedAny;) {
        Scenes::Get().DestroyEverything();
        endedAny = Service<Lifetimes>().EndAll();
        Service<Scheduler>().Clear();
        // The plain |= makes sure AbandonAll runs even when endedAny is already true.
        endedAny |= detail::TaskPromiseBase::AbandonAll();
        Service<Lifetimes>().FreeUnpinned();
    }
}

Engine& Engine::Current() {
    if (!g_engine) throw std::logic_error("there is no engine");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

bool Engine::IsShuttingDown() {
    return g_engine && g_engine->_state->isShuttingDown;
}

void Engine::Keep(std::function<void()> release) {
    _state->serviceReleases.push_back(std::move(release));
}

bool Engine::AddStartUpHook(StartUp when, void (*hook)()) {
    g_startUpHooks.emplace_back(when, hook);
    return true;
}

void Engine::Start(const std::string& firstScene) {
    RunHooks(StartUp::Reset);
    RunHooks(StartUp::BeforeFirstScene);
    if (!firstScene.empty()) Scenes::Get().Load(firstScene);
    RunHooks(StartUp::AfterFirstScene);
}

void Engine::Step(double realSeconds) {
    if (std::exchange(_state->isStepping, true)) throw std::logic_error("cannot run a frame inside a frame");
    Time::Advance(realSeconds);
    for (int phase = 0; phase < kPhaseCount; ++phase) RunPhase(static_cast<Phase>(phase));
    Service<Lifetimes>().FinishFrame();
    KeepHeapOnLargePages();
    _state->isStepping = false;
}

void Engine::RunPhase(Phase phase) {
    // Indexed by phase, so the names must follow the order of the enum.
    static constexpr std::string_view kPhaseNames[] = {"Input",      "Physics",         "Update", "Animation",
                                                       "LateUpdate", "AfterLateUpdate", "Draw",   "EndOfFrame"};
    const CostScope cost("phase", kPhaseNames[static_cast<int>(phase)]);
    if (phase == Phase::Update) Service<Updates>().RunUpdate();
    if (phase == Phase::LateUpdate) Service<Updates>().RunLateUpdate();
    On(phase).Dispatch();
    Service<Scheduler>().Run(phase);
}

void Engine::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
}

void Engine::StepSeconds(double realSeconds) {
    // Rounds to whole frames: 0.1 seconds gives 6, and 0.005 gives none, so time does not move.
    StepFrames(base::RoundToInt(realSeconds / kFrameSeconds));
}

bool Engine::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = Time::Now(Clock::Real) + limitSeconds;
    // The condition comes first: if it holds already no frame runs, and if the last frame before
    // the limit fulfils it, the answer is still true.
    while (!condition()) {
        if (Time::Now(Clock::Real) >= deadline) return false;
        Step();
    }
    return true;
}

Event<>& Engine::On(Phase phase) {
    return Current()._state->phases[static_cast<int>(phase)];
}

base::Random& Engine::Random() {
    return Current()._state->random;
}

base::Random& Engine::CosmeticRandom() {
    return Current()._state->cosmeticRandom;
}

const EngineConfig& Engine::Config() const {
    return _state->config;
}

void Engine::ShiftWallClock(int64_t milliseconds) {
    _state->wallClockShift += milliseconds;
}

int64_t Engine::UnixMilliseconds() const {
    const EngineConfig& config = Config();
    if (config.wallClock) return config.wallClock() + _state->wallClockShift;
    // Asked for many times in a frame, during which the clock stands still.
    const double now = Time::Now(Clock::Real);
    // unixClockAt starts as NaN, which equals nothing, so the first call counts. At 1.5 real
    // seconds the count is 1500.
    if (now != _state->unixClockAt) {
        _state->unixClockAt = now;
        _state->unixElapsed = std::llround(now * 1000.0);
    }
    return config.startUnixMilliseconds + _state->unixElapsed + _state->wallClockShift;
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_state->isPaused, isPaused) == isPaused) return;
    TellWokenComponents([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    OnPause.Dispatch(isPaused);
}

void Engine::SetFocused(bool hasFocus) {
    if (std::exchange(_state->hasFocus, hasFocus) == hasFocus) return;
    TellWokenComponents([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
    OnFocus.Dispatch(hasFocus);
}

void Engine::NotifyQuit() {
    // Unlike pause and focus, a second call tells everyone again.
    TellWokenComponents([](Component& component) { component.OnApplicationQuit(); });
    OnQuit.Dispatch();
}

void Engine::RequestQuit() {
    // Sets a flag for the frame loop to read; Step itself pays it no heed.
    _state->isQuitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return _state->isQuitRequested;
}

}  // namespace engine
