// The base of the services that exist once and are components. The first use finds one in the loaded scenes, or else
// makes one; a copy that wakes beside it destroys its own node. A service steers this with a public constant:
//
//     static constexpr std::string_view SingletonPrefab = "Name";   made from this template
//     static constexpr bool NoneSingletonPrefab = true;             never made: a scene must hold it
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/pattern/singleton.h"

namespace framework {

/// What does not depend on the service's class. Services override the four hooks, never the engine's callbacks.
class SingletonBehaviourBase : public engine::Component {
public:
    static constexpr std::string_view SingletonPrefab{};
    static constexpr bool NoneSingletonPrefab = false;

    void Awake() final;
    void OnApplicationPause(bool pauseStatus) final;
    void OnDestroy() final;
    void OnApplicationQuit() final;

protected:
    /// One class of service: how to make it, and who is it at the moment.
    struct Post {
        engine::Ref<SingletonBehaviourBase> Instance();
        bool IsInstantiated() const { return isInstantiated && inst; }
        void CreateInstance();
        bool TakeFromScenes();
        engine::Ref<engine::Node> MakeNode() const;

        std::string_view typeName;
        std::string_view prefab;
        bool isNeverMade = false;
        engine::Ref<SingletonBehaviourBase> (*attachTo)(engine::Node& node) = nullptr;

        engine::Ref<SingletonBehaviourBase> inst;
        engine::Ref<engine::Node> cachedTransform;
        bool isInstantiated = false;
    };

    /// Also runs on a surplus copy, which lives to the end of the frame.
    virtual void OnFireAwake() {}
    virtual void OnFireApplicationPause(bool /*pauseStatus*/) {}
    virtual void OnFireDestroy() {}
    virtual void OnFireApplicationQuit() {}

private:
    virtual Post& GetPost() const = 0;
};

template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
public:
    /// May be none under SingletonSetting::IsLock, and for a service that is never made.
    static engine::Ref<T> Inst() {
        // Asked for many times in every frame, nearly always once the service is there.
        Post& post = ThePost();
        return static_cast<T*>(post.IsInstantiated() ? post.inst.Get() : post.Instance().Get());
    }
    /// Asks without making one.
    static bool IsInstantiated() { return ThePost().IsInstantiated(); }
    /// The node that was made for the service. None if it was found in a scene.
    static engine::Ref<engine::Node> CachedTransform() { return ThePost().cachedTransform; }

private:
    struct OwnPost : Post {
        OwnPost() {
            typeName = base::TypeName<T>();
            prefab = T::SingletonPrefab;
            isNeverMade = T::NoneSingletonPrefab;
            attachTo = [](engine::Node& node) -> engine::Ref<SingletonBehaviourBase> {
                return node.GetOrAddComponent<T>();
            };
        }
    };

    static Post& ThePost() { return engine::Engine::Service<OwnPost>(); }
    Post& GetPost() const final { return ThePost(); }
};

}  // namespace framework
