#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/random.h"
#include "engine/async/event.h"
#include "engine/async/time.h"

namespace engine {

/// What the world outside hands in. With a fixed seed and no wall clock of its own, a run is exactly repeatable.
struct EngineConfig {
    uint64_t seed = 1;
    /// The packed content. Its templates are loaded at once. Empty: no content.
    std::string contentFolder;
    /// Milliseconds since 1970 UTC. Without one, the wall clock starts at `startUnixMilliseconds` and follows real
    /// time.
    std::function<int64_t()> wallClock;
    int64_t startUnixMilliseconds = 1'772'452'800'000;  // Monday, 2 March 2026, noon
};

/// When a start-up hook runs: statics are reset, then the first scene is loaded, between the other two.
enum class StartUp { Reset, BeforeFirstScene, AfterFirstScene };

/// Runs frames, and owns everything that lives in them. There is one at a time; when it ends, every object, task and
/// service ends with it, so a test can start and end the whole game inside one process.
class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();
    static bool IsShuttingDown();

    /// The engine's one T, default-built on first use. Services end after all objects and tasks, the newest first. This
    /// is also the home of what would otherwise be a static variable.
    template <class T>
    static T& Service() {
        return s_service<T> ? *s_service<T> : Provide(std::make_unique<T>());
    }

    /// Null when there is none yet.
    template <class T>
    static T* FindService() {
        return s_service<T>;
    }

    /// Hands in a service that needs arguments, or an implementation of an interface.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        Current().Keep([owned = service.get()] {
            const std::unique_ptr<T> ending(owned);
            if (s_service<T> == owned) s_service<T> = nullptr;
        });
        return *(s_service<T> = service.release());
    }

    /// Registers a hook for every later Start, from a file's own static initialiser.
    static bool AddStartUpHook(StartUp when, void (*hook)());
    /// Runs the start-up hooks around the load of the first scene.
    void Start(const std::string& firstScene);

    /// Runs one frame, `realSeconds` after the last one.
    void Step(double realSeconds = kFrameSeconds);
    void StepFrames(int frames);
    void StepSeconds(double realSeconds);
    /// Steps until the condition holds. False if it still does not after that much real time.
    bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60.0);

    /// Raised in each frame, after the components' own callbacks for the phase and before its waiters.
    static Event<>& On(Phase phase);

    /// The source for everything that decides the game. Looks must not draw from it.
    static base::Random& Random();
    static base::Random& CosmeticRandom();

    const EngineConfig& Config() const;
    /// Makes the wall clock jump, as when the device's owner changes it.
    void ShiftWallClock(int64_t milliseconds);
    int64_t UnixMilliseconds() const;

    /// The frame loop reports these. Components hear first, then the events' listeners.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    void NotifyQuit();
    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;
    /// The engine is ending: its objects and tasks are gone, its services not yet.
    Event<> OnShutdown;

    /// Asks the frame loop to end.
    void RequestQuit();
    bool IsQuitRequested() const;

private:
    struct State;

    template <class T>
    static inline T* s_service = nullptr;

    void Keep(std::function<void()> release);
    void RunPhase(Phase phase);
    void ShutDown();
    void EndObjectsAndTasks();

    std::unique_ptr<State> _state;
};

}  // namespace engine
