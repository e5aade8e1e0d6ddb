// The in-house utility library's three singleton bases. Unlike the framework's, they ignore SingletonSetting::IsLock.
#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace framework::velmora {

/// A plain object, made on first use.
template <class T>
class Singleton : public engine::Object {
public:
    static engine::Ref<T> Instance() { return &engine::Engine::Service<T>(); }
    static bool IsInstanceCreated() { return engine::Engine::FindService<T>() != nullptr; }
};

/// What the two component forms share.
template <class T>
class SceneObjectSingleton : public engine::Component {
public:
    static bool IsInstanceCreated() { return static_cast<bool>(_instance); }

    virtual void VelmoraAwake() {}
    virtual void VelmoraOnDestroy() {}

protected:
    static inline engine::Ref<SceneObjectSingleton> _instance;
};

/// A component that is made on first use and outlives scenes. A second copy stays, but never becomes the instance.
template <class T>
class SingletonForSceneObject : public SceneObjectSingleton<T> {
    using SceneObjectSingleton<T>::_instance;

public:
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = engine::Node::Create(std::string(base::TypeName<T>()))->AddComponent<T>();
        return _instance.template As<T>();
    }

    void Release() {
        if (_instance == this) engine::Destroy(this->GetNode());
    }

    void Awake() final {
        if (!_instance) _instance = this;
        _instance->VelmoraAwake();
        engine::Scenes::Get().DontDestroyOnLoad(_instance->GetNode());
    }

    void OnDestroy() final { this->VelmoraOnDestroy(); }
};

/// A component that a scene holds. The newest copy replaces the one before it.
template <class T>
class SingletonSceneObjectForScene : public SceneObjectSingleton<T> {
    using SceneObjectSingleton<T>::_instance;

public:
    static engine::Ref<T> Instance() { return _instance.template As<T>(); }

    void Awake() final {
        engine::Destroy(std::exchange(_instance, this));
        this->VelmoraAwake();
    }

    void OnDestroy() final {
        if (_instance == this) this->VelmoraOnDestroy();
    }
};

}  // namespace framework::velmora
