#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/math.h"
#include "engine/async/routine.h"
#include "engine/scene/node.h"

namespace engine {

class Binder;

/// A piece of behaviour on a node. Override the callbacks that it needs; an error in one is logged and ends only that
/// call. Awake, OnEnable and OnDisable run inside the call that causes them, for children before their parent
/// (OnDisable: the parent first), and a whole tree wakes before any of it is enabled.
class Component : public Object {
public:
    /// Names the component's attributes, links and handlers for templates. Runs before Awake, and in the packer too.
    virtual void Bind(Binder&) {}

    /// Once, when the node first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update, and never inside the call that made the component.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only a component that has woken gets this.
    void OnDestroy() override {}

    /// After OnEnable and before OnDisable, on the components of a pooled object's root.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    /// Only components that have woken get these.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    /// A component that wants it must only take note here, as a collider tells its world that it moved. OnMoved comes
    /// at each change of the place of the node or of one above it, before anybody has read the new world transform.
    virtual void OnMoved() {}
    /// The node, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// Always there, even while a task of a destroyed component runs on.
    Node* GetNode() const { return _node; }
    const std::string& Name() const { return _node->Name(); }
    std::string_view TypeName() const { return _kind->name; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool HasWoken() const { return _hasWoken; }

    // The node's most used operations.
    void SetActive(bool isActive) { _node->SetActive(isActive); }
    bool IsActiveSelf() const { return _node->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return _node->IsActiveInHierarchy(); }
    base::Vec2 Position() const { return _node->Position(); }
    void SetPosition(base::Vec2 position) { _node->SetPosition(position); }
    float Rotation() const { return _node->Rotation(); }
    void SetRotation(float degrees) { _node->SetRotation(degrees); }
    base::Vec2 Up() const { return _node->Up(); }

    template <class T>
    Ref<T> GetComponent() const {
        return _node->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _node->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _node->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return _node->GetComponentsInChildren<T>(search);
    }

    /// On an inactive node the routine does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that is one step a frame, `step(context)`, with nothing to resume in between: for the small fades that
    /// thousands of objects may run at once, where each routine's frame would be memory to visit in every frame. It
    /// takes its first step at once and keeps the place among the routines that one awaiting NextFrame would, and it
    /// ends when a step returns false or as a routine does. The context must outlive it, as a routine's captures must.
    RoutineHandle StartStep(RoutineStep step, void* context);
    void StopAllRoutines();

protected:
    /// For a component whose LateUpdate has nothing to do until something happens to it: the pass steps over it
    /// without reading it, keeping its place, until WakeLateUpdate. Switched off and on, it is called again anyway.
    void RestLateUpdate();
    void WakeLateUpdate() {
        if (_isLateResting) StirLateUpdate();
    }

private:
    friend Node;
    friend Pool;
    friend RoutineRun;
    friend class Updates;

    void TearDown() override;
    void WakeIfDue();
    void EnableIfDue();
    void DisableIfDue();
    bool ShouldRun() const { return _isEnabled && !_isDoomed && _isNodeActive; }
    /// Gives the last callbacks, while Refs to the component and its neighbours still work.
    void Doom();
    /// Calls one of the callbacks above and logs its error with the component's place.
    void Notify(void (Component::*callback)(), std::string_view name);
    /// The same for one that its kind names (see ComponentKind).
    void Notify(void (*callback)(Component&), std::string_view name);
    void LogCallbackError(std::string_view callbackName) const;
    void StirLateUpdate();

    Node* _node = nullptr;
    Pin _nodePin;
    std::vector<RoutineRun*> _routines;
    // What switching the component on or off reads comes last, beside the class's own fields and apart from the table
    // of functions and the node: a pooled object that wakes or goes back reads one line of most of its components.
    const ComponentKind* _kind = nullptr;
    int _updateIndex = -1;
    int _lateUpdateIndex = -1;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hasWoken = false;
    bool _hasStarted = false;
    bool _isDoomed = false;
    bool _isLateResting = false;
    /// The node's IsActiveInHierarchy, which the node keeps here whenever it changes.
    bool _isNodeActive = false;
    /// Whether `_routines` holds any.
    bool _hasRoutines = false;
};

namespace detail {

using PlainCallback = void (Component::*)();
using DirectCallback = void (*)(Component&);

// A component's class is always the one whose kind made it, so its own override is the one that a call through the
// table of functions would find.
template <class T>
void CallUpdate(Component& component) {
    static_cast<T&>(component).T::Update();
}
template <class T>
void CallLateUpdate(Component& component) {
    static_cast<T&>(component).T::LateUpdate();
}
template <class T>
constexpr DirectCallback kUpdateOf = [] {
    if constexpr (requires(T& component) { component.T::Update(); }) return &CallUpdate<T>;
    return DirectCallback{};
}();
template <class T>
constexpr DirectCallback kLateUpdateOf = [] {
    if constexpr (requires(T& component) { component.T::LateUpdate(); }) return &CallLateUpdate<T>;
    return DirectCallback{};
}();

// For each of the callbacks that switching a component on or off gives: none where the class keeps Component's own,
// which does nothing; the class's own called directly where it may be; else the call through the table of functions.
#define QS_LIFECYCLE_CALL(Callback)                                                                                 \
    struct Callback##Call {                                                                                         \
        template <class T>                                                                                          \
        static constexpr bool kIsKept = requires { requires std::same_as<decltype(&T::Callback), PlainCallback>; }; \
        template <class T>                                                                                          \
        static constexpr bool kIsOpen = requires(T& component) { component.T::Callback(); };                        \
        template <class T>                                                                                          \
        static void Own(Component& component) {                                                                     \
            static_cast<T&>(component).T::Callback();                                                               \
        }                                                                                                           \
        static void Virtual(Component& component) {                                                                 \
            component.Callback();                                                                                   \
        }                                                                                                           \
    };
QS_LIFECYCLE_CALL(Awake)
QS_LIFECYCLE_CALL(OnEnable)
QS_LIFECYCLE_CALL(OnDisable)
QS_LIFECYCLE_CALL(OnSpawned)
QS_LIFECYCLE_CALL(OnDespawned)
#undef QS_LIFECYCLE_CALL

template <class T, class Call>
constexpr DirectCallback kCallOf = [] {
    if constexpr (Call::template kIsKept<T>) {
        return DirectCallback{};
    } else if constexpr (Call::template kIsOpen<T>) {
        return &Call::template Own<T>;
    } else {
        return &Call::Virtual;
    }
}();

// `&T::Update` has Component's type only if no class in between declares it; a private override fails the test too.
template <class T>
inline constexpr ComponentKind kKindOf{
    .name = base::TypeName<T>(),
    .make = []() -> Component* { return new T(); },
    .hasUpdate = !requires {requires std::same_as<decltype(&T::Update), PlainCallback>;
}  // namespace detail
, .hasLateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), PlainCallback>; },
    .watchesMoves = !requires { requires std::same_as<decltype(&T::OnMoved), PlainCallback>; },
    .watchesParent = !requires { requires std::same_as<decltype(&T::OnParentChanged), PlainCallback>; },
    .groupsPainting = requires { requires T::kGroupsPainting; }, .update = kUpdateOf<T>, .lateUpdate = kLateUpdateOf<T>,
    .awake = kCallOf<T, AwakeCall>, .onEnable = kCallOf<T, OnEnableCall>, .onDisable = kCallOf<T, OnDisableCall>,
    .onSpawned = kCallOf<T, OnSpawnedCall>, .onDespawned = kCallOf<T, OnDespawnedCall>,
};  // namespace engine

}  // namespace detail

template <class T>
Ref<T> Node::AddComponent() {
    Component& component = Attach(detail::kKindOf<T>);
    const Ref<T> result = static_cast<T*>(&component);
    Launch(component);
    return result;
}

// A component of a final class was made by that class's kind, which lies beside the flags: a search for one reads
// that line of each component rather than its table of functions.
template <class T>
T* Node::Cast(Component* component) {
    using Class = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Class> && std::derived_from<Class, Component>) {
        return component->_kind == &detail::kKindOf<Class> ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
