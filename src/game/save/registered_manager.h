// A service that start-up initialises and a restart disposes, through the manager registry.
#pragma once

#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton.h"

namespace game {

template <class Derived>
class RegisteredManager : public framework::Singleton<Derived>, public framework::IManager {
public:
    bool IsInitialized() const final { return _isInitialized; }

    // IsInitialized stays false while OnInitialize runs, and remains so if it throws. The manager
    // is already registered by then.
    bool Initialize() final {
        framework::ManagerController::Inst()->Add(this);
        OnInitialize();
        _isInitialized = true;
        return true;
    }

    void Dispose() final {
        framework::Singleton<Derived>::Dispose();
        framework::ManagerController::Inst()->Remove(this);
        OnDispose();
        _isInitialized = false;
    }

private:
    // Derived classes put their work into these two hooks. Initialize and Dispose are final, so
    // the registration steps around the hooks cannot be left out.
    virtual void OnInitialize() {}
    virtual void OnDispose() {}

    bool _isInitialized = false;
};

}  // namespace game
