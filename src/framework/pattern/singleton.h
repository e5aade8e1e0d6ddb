// The base of the services that exist once and are no part of a scene. One is made on its first use, survives a restart
// of the game, and ends with the engine. Making it never initialises it. Main thread only.
#pragma once

#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "framework/pattern/static.h"

namespace framework {

struct SingletonSetting {
    /// On while the game tears itself down for a restart, so that no last callback brings a service back to life.
    static inline Static<bool> IsLock;
};

template <class T>
class Singleton : public engine::Object {
public:
    /// None only under the lock, and only if it was never made.
    static engine::Ref<T> Inst() {
        if (!IsCreated() && SingletonSetting::IsLock) return {};
        return &engine::Engine::Service<Holder>().instance;
    }

    static bool IsCreated() { return engine::Engine::FindService<Holder>() != nullptr; }

    /// The object stays the instance, to be initialised again by the next start-up.
    virtual void Dispose() { ReleaseUnmanagedResources(); }

protected:
    Singleton() = default;

    /// Runs on every Dispose, and once more when the engine ends.
    virtual void ReleaseUnmanagedResources() {}

private:
    struct Holder {
        ~Holder() {
            engine::Guarded([this] { static_cast<Singleton&>(instance).ReleaseUnmanagedResources(); });
        }

        T instance;
    };
};

}  // namespace framework
