// Managers are the services that the start-up initialises and a restart disposes. The controller remembers those that
// are initialised, so that the restart can dispose them all.
#pragma once

#include <vector>

#include "engine/async/task.h"
#include "framework/pattern/singleton.h"

namespace framework {

/// Implemented by an engine::Object, as a rule by a singleton.
class IManager {
public:
    virtual ~IManager() = default;

    virtual bool IsInitialized() const = 0;
    /// Begins with ManagerController::Add. Runs again after a Dispose.
    virtual bool Initialize() = 0;
    /// Calls ManagerController::Remove.
    virtual void Dispose() = 0;
};

class IManagerAsync : public IManager {
public:
    bool Initialize() override { return false; }
    virtual engine::Task<> InitializeAsync() = 0;
};

class ManagerController final : public Singleton<ManagerController> {
public:
    void Add(engine::Ref<IManager> manager);
    void Remove(engine::Ref<IManager> manager);
    /// Disposes in the order of registration.
    void ClearAll();

private:
    std::vector<engine::Ref<IManager>> _managers;
};

}  // namespace framework
