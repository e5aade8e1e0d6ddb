// A tree of managers on one node and the nodes below it, which initialise, start and dispose together: the root
// initialises its members before itself, and starts them once all are ready. (The game's own managers are IManagers.)
#pragma once

#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace framework {

class Manager : public engine::Component {
public:
    bool Initialized() const { return _initialized; }

    /// Call either on the root, with no parent.
    void Initialize(engine::Ref<Manager> parent = {});
    engine::Task<> InitializeAsync(engine::Ref<Manager> parent = {});
    void Dispose();

    /// Another manager of the tree. Refused while the tree initialises.
    template <class T>
    engine::Ref<T> Get() {
        if (!MayLookUp()) return {};
        if (T* self = dynamic_cast<T*>(this)) return self;
        if (_parent) return _parent->Get<T>();
        for (const engine::Ref<Manager>& member : _managers) {
            if (const engine::Ref<T> found = member.As<T>()) return found;
        }
        return {};
    }

protected:
    virtual void OnInitialize() {}
    virtual void OnFireStart() {}
    /// InitializeAsync calls these two in place of the two above.
    virtual engine::Task<> OnInitializeAsync();
    virtual engine::Task<> OnFireStartAsync();
    virtual void OnDispose() {}

    void DestroyAsDuplicate();

private:
    void BeginInitializing(engine::Ref<Manager> parent);
    /// The root's members: every manager on its node and the nodes below, however deep.
    void FindManagers();
    void EndInitializing();
    bool MayLookUp() const;

    bool _isInitializing = false;
    bool _initialized = false;
    engine::Ref<Manager> _parent;
    std::vector<engine::Ref<Manager>> _managers;
};

/// A manager of which there is one, reached through Inst. It is never made on demand.
template <class T>
class ManagerOf : public Manager {
public:
    static engine::Ref<T> Inst() { return _inst; }

    void Awake() final {
        if (_inst) {
            DestroyAsDuplicate();
        } else {
            _inst = static_cast<T*>(this);
        }
        OnFireAwake();
    }

    void OnDestroy() final {
        if (_inst == static_cast<T*>(this)) _inst = nullptr;
        OnFireDestroy();
    }

protected:
    virtual void OnFireAwake() {}
    virtual void OnFireDestroy() {}

private:
    static inline engine::Ref<T> _inst;
};

}  // namespace framework
