// How scenes and loading screens take part in a change of scene. The director looks for these on a scene's roots only.
// One component may play several roles.
#pragma once

#include <string>

#include "engine/async/task.h"

namespace framework {

class ISceneHandler {
public:
    virtual ~ISceneHandler() = default;

    /// The loading screen stays up until the new scene's handler reports 1.
    virtual float Progress() const { return 1; }
    /// Behind the loading screen.
    virtual void OnEnterStart() = 0;
    /// When the change is over. The first scene gets this only if it has a transition.
    virtual void OnEnterDone() = 0;
    virtual void OnExit() = 0;
};

/// The name is that of the scene on the other side of the change.
class ISceneTransition {
public:
    virtual ~ISceneTransition() = default;

    virtual engine::Task<> TransitionIn(std::string sceneName) = 0;
    virtual engine::Task<> TransitionOut(std::string sceneName) = 0;
};

class ISceneLoading {
public:
    virtual ~ISceneLoading() = default;

    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;

    virtual void OnProgress(float progress) = 0;
};

}  // namespace framework
