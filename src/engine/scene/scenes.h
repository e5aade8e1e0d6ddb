#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {

enum class LoadMode { Single, Additive };

/// A scene load that is under way. While activation is held back, progress stops at kReadyProgress.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0.f;
    /// Completes when the scene is in place, or with the error that stopped it.
    Task<> done;
};

/// The loaded scenes. A scene is a template whose root is `<Scene>`: its children become the scene's roots.
class Scenes {
public:
    static Scenes& Get();

    Scenes();

    /// A single load first destroys every loaded scene, and makes the new one the active scene. A broken template
    /// throws before anything is destroyed.
    void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// The same on a later frame.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    void Unload(std::string_view name);

    bool IsLoaded(std::string_view name) const;
    /// The scene that new roots go to. Its name is empty before the first load.
    std::string ActiveName() const;
    void SetActive(std::string_view name);

    std::vector<Ref<Node>> Roots(std::string_view sceneName) const;
    /// The roots of every scene, in the order of loading, then those that outlive scenes.
    std::vector<Ref<Node>> AllRoots() const;
    /// Follows a path from a root of any scene.
    Ref<Node> Find(std::string_view path) const;

    /// Makes the node a root that no load destroys.
    void DontDestroyOnLoad(Ref<Node> node);

    /// After the scene's objects have woken, before they start.
    Event<const std::string&> OnLoaded;

private:
    friend Node;
    friend class Engine;
    friend class Templates;

    static Node* MakeScene(std::string name);
    Task<> RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadMode mode);
    Ref<Node> FindScene(std::string_view name) const;
    Node* ActiveScene();
    Node* PersistentScene();
    void DestroyEverything();

    std::vector<Ref<Node>> _loaded;
    Ref<Node> _active;
    Ref<Node> _persistent;
};

/// Searches every scene. Slow: for start-up and tools.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& root : Scenes::Get().AllRoots()) {
        if (search == Search::ActiveOnly && !root->IsActiveInHierarchy()) continue;
        for (const Ref<T>& match : root->GetComponentsInChildren<T>(search)) found.push_back(match);
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(search);
    return found.empty() ? Ref<T>() : found.front();
}

}  // namespace engine
