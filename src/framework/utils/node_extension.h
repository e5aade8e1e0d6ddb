// Look-ups and walks over nodes and scenes. All of them take a none for a node, and answer with none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace framework {

namespace KivEx {

bool IsNull(engine::Ref<engine::Node> target, bool log = false);
engine::Ref<engine::Node> FindTransform(engine::Ref<engine::Node> target, std::string_view path);
inline constexpr auto FindSceneObject = FindTransform;

/// An empty root that outlives scenes.
engine::Ref<engine::Node> CreatePersistent(std::string name);

/// An inactive instance of the template; none if there is no such template.
engine::Ref<engine::Node> TryBuild(std::string_view templateName, engine::Ref<engine::Node> parent);

/// The same, but only if its root has a T.
template <class T>
engine::Ref<T> BuildIfItHas(std::string_view templateName, engine::Ref<engine::Node> parent) {
    const engine::Ref<engine::Node> instance = TryBuild(templateName, parent);
    const engine::Ref<T> component = instance ? instance->GetComponent<T>() : engine::Ref<T>();
    if (!component) engine::DestroyImmediate(instance);
    return component;
}

/// Level by level, until `visit` answers false.
void WalkBreadthFirst(std::vector<engine::Ref<engine::Node>> queue,
                      const std::function<bool(engine::Ref<engine::Node>)>& visit, bool recursively);

/// True unless the visitor is a predicate and answers false.
template <class Visitor>
bool Visit(Visitor& onExecute, engine::Ref<engine::Node> node) {
    if constexpr (std::is_void_v<decltype(onExecute(node))>) {
        onExecute(node);
        return true;
    } else {
        return onExecute(node);
    }
}

/// `onExecute` may return false to end the walk.
template <class Visitor>
void ForEachChild(engine::Ref<engine::Node> transform, Visitor onExecute, bool recursively = false) {
    if (transform)
        WalkBreadthFirst(transform->Children(), [&](auto node) { return Visit(onExecute, node); }, recursively);
}

template <class Visitor>
void ForEachChildIncludeSelf(engine::Ref<engine::Node> transform, Visitor onExecute, bool recursively = false) {
    if (transform && Visit(onExecute, transform)) ForEachChild(transform, std::move(onExecute), recursively);
}

/// Looks at the scene's roots only.
template <class T>
engine::Ref<T> FindComponent(std::string_view scene) {
    for (const engine::Ref<engine::Node>& root : engine::Scenes::Get().Roots(scene)) {
        if (const engine::Ref<T> found = root->GetComponent<T>()) return found;
    }
    return {};
}

}  // namespace KivEx

namespace CommonExtension {

/// For optional parts of a screen: none is ignored.
void SetActiveGo(engine::Ref<engine::Node> go, bool isActive);

template <std::derived_from<engine::Component> T>
void SetActiveGo(const engine::Ref<T>& component, bool isActive) {
    if (component) component->SetActive(isActive);
}

template <class T, class From>
engine::Ref<T> CastObj(const engine::Ref<From>& obj) {
    return obj.template As<T>();
}

template <class T>
engine::Ref<T> AddComponentUnique(engine::Ref<engine::Node> go) {
    return go ? go->GetOrAddComponent<T>() : engine::Ref<T>();
}

}  // namespace CommonExtension

namespace TransformExtension {

/// Takes a name or a path. A node's own children come before anything deeper.
engine::Ref<engine::Node> FindChildByRecursive(engine::Ref<engine::Node> aParent, std::string_view aName);

template <class T>
engine::Ref<T> FindClosestParentWithComponent(engine::Ref<engine::Node> tr, bool includeSelf) {
    const engine::Ref<engine::Node> first = includeSelf || !tr ? tr : tr->Parent();
    return first ? first->GetComponentInParent<T>() : engine::Ref<T>();
}

}  // namespace TransformExtension

}  // namespace framework
