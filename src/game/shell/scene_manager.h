// A service that is a component under the persistent root, which start-up initialises and a restart disposes.
#pragma once

#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

template <class Derived>
class SceneManager : public framework::SingletonBehaviour<Derived>, public framework::IManager {
public:
    bool IsInitialized() const final { return _isInitialized; }

    bool Initialize() final {
        framework::ManagerController::Inst()->Add(this);
        return _isInitialized = true;
    }

    void Dispose() final {
        framework::ManagerController::Inst()->Remove(this);
        OnDispose();
        _isInitialized = false;
    }

private:
    virtual void OnDispose() = 0;

    bool _isInitialized = false;
};

}  // namespace game
