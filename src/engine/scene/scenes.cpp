/*
 * Keeps the loaded scenes as a list of root nodes, one of them active, and beside the list a
 * persistent scene that loads leave alone. Load builds a scene inactive, destroys the old ones if
 * it is a single load, then lists, wakes and announces the new one; LoadAsync reaches the same
 * Load from a task. A scene destroyed elsewhere reads as none, so lookups test for that and
 * ActiveScene picks a replacement.
 */
#include "engine/scene/scenes.h"

#include "engine/engine.h"
#include "engine/frame_costs.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/templates.h"

namespace engine {

Scenes& Scenes::Get() {
    return Engine::Service<Scenes>();
}

Scenes::Scenes() = default;

Node* Scenes::MakeScene(std::string name) {
    Node* scene = Node::Make(std::move(name), nullptr, true);
    scene->_isScene = true;
    scene->_isActiveInHierarchy = true;
    return scene;
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    const CostScope cost("scene", name);
    const Element& root = Templates::Get().Expanded(name);
    if (root.tag != "Scene") root.Fail("only a <Scene> can be loaded as a scene");
    // Not in _loaded yet, so the loop below cannot destroy it along with the old scenes.
    const Ref<Node> scene = TemplateBuilder::Build(root, nullptr);
    scene->_isScene = true;

    if (mode == LoadMode::Single) {
        // What the old scenes make while they end goes with them.
        while (!_loaded.empty()) {
            const Ref<Node> old = _loaded.back();
            DestroyImmediate(old);
            // Refs compare by id, so the entry is found even though its node is already destroyed.
            std::erase(_loaded, old);
        }
        _active = scene;
    }
    // Listed before it wakes, so that its first callbacks can already find it by name or path.
    _loaded.push_back(scene);
    scene->SetActive(true);
    OnLoaded.Dispatch(std::string(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->done = RunLoad(load, std::move(name), mode);
    return load;
}

// The coroutine holds its own share of the load, so the caller may drop theirs. A template that
// fails to expand leaves progress at 0, and an error in Load leaves it at 0.9.
Task<> Scenes::RunLoad(std::shared_ptr<SceneLoad> load, std::string name, LoadMode mode) {
    co_await NextFrame();
    Templates::Get().Expanded(name);
    load->progress = SceneLoad::kReadyProgress;
    co_await WaitUntil([load] { return load->allowActivation; });
    Load(name, mode);
    load->progress = 1.f;
}

void Scenes::Unload(std::string_view name) {
    const Ref<Node> scene = FindScene(name);
    DestroyImmediate(scene);
    std::erase(_loaded, scene);
}

bool Scenes::IsLoaded(std::string_view name) const {
    return static_cast<bool>(FindScene(name));
}

std::string Scenes::ActiveName() const {
    return _active ? _active->Name() : std::string();
}

void Scenes::SetActive(std::string_view name) {
    if (const Ref<Node> scene = FindScene(name)) _active = scene;
}

std::vector<Ref<Node>> Scenes::Roots(std::string_view sceneName) const {
    const Ref<Node> scene = FindScene(sceneName);
    return scene ? scene->Children() : std::vector<Ref<Node>>();
}

std::vector<Ref<Node>> Scenes::AllRoots() const {
    std::vector<Ref<Node>> roots;
    const auto addRootsOf = [&roots](const Ref<Node>& scene) {
        if (scene) roots.insert(roots.end(), scene->_children.begin(), scene->_children.end());
    };
    for (const Ref<Node>& scene : _loaded) addRootsOf(scene);
    addRootsOf(_persistent);
    return roots;
}

Ref<Node> Scenes::Find(std::string_view path) const {
    for (const Ref<Node>& scene : _loaded) {
        if (const Ref<Node> found = scene ? scene->Find(path) : nullptr) return found;
    }
    return _persistent ? _persistent->Find(path) : nullptr;
}

void Scenes::DontDestroyOnLoad(Ref<Node> node) {
    node->SetParent(PersistentScene(), Node::Keep::WorldTransform);
}

Ref<Node> Scenes::FindScene(std::string_view name) const {
    for (const Ref<Node>& scene : _loaded) {
        if (scene && scene->Name() == name) return scene;
    }
    return {};
}

// Falls back to the first scene still alive, or makes an unnamed one and lists it, so that a
// single load later destroys it like the others.
Node* Scenes::ActiveScene() {
    if (!_active) {
        const auto first = std::ranges::find_if(_loaded, [](const Ref<Node>& scene) { return scene != nullptr; });
        _active = first != _loaded.end() ? *first : _loaded.emplace_back(MakeScene(""));
    }
    return _active.Get();
}

Node* Scenes::PersistentScene() {
    if (!_persistent) _persistent = MakeScene("DontDestroyOnLoad");
    return _persistent.Get();
}

void Scenes::DestroyEverything() {
    // The list is emptied before the walk, so callbacks that change _loaded do not disturb the
    // loop. The persistent scene goes last and is still there while the others end.
    for (const Ref<Node>& scene : std::exchange(_loaded, {})) DestroyImmediate(scene);
    DestroyImmediate(_persistent);
}

}  // namespace engine
