/*
 * Finds, builds and walks scene nodes, answering an empty reference with an empty result. The
 * breadth-first walk is the shared core of the child-visiting templates in the header, which pass
 * it a node's children as the starting queue. The name search instead goes depth-first, one
 * child's whole subtree after another.
 */
#include "framework/utils/node_extension.h"

#include "engine/scene/templates.h"
#include "framework/utils/kiv.h"

namespace framework {

using engine::Node;
using engine::Ref;

bool KivEx::IsNull(Ref<Node> target, bool log) {
    if (!target && log) kiv::LogError("Transform not found.");
    return !target;
}

Ref<Node> KivEx::FindTransform(Ref<Node> target, std::string_view path) {
    return target ? target->Find(path) : Ref<Node>();
}

Ref<Node> KivEx::CreatePersistent(std::string name) {
    const Ref<Node> node = Node::Create(std::move(name));
    engine::Scenes::Get().DontDestroyOnLoad(node);
    return node;
}

Ref<Node> KivEx::TryBuild(std::string_view templateName, Ref<Node> parent) {
    engine::Templates& templates = engine::Templates::Get();
    return templates.Has(templateName) ? templates.Build(templateName, parent) : Ref<Node>();
}

void KivEx::WalkBreadthFirst(std::vector<Ref<Node>> queue, const std::function<bool(Ref<Node>)>& visit,
                             bool recursively) {
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Copied out of the vector, because appending children below may move its storage; the
        // loop runs on an index for the same reason. A queue of A and B, where A has a child C, is
        // visited as A, B, C.
        const Ref<Node> node = queue[next];
        if (node && !visit(node)) return;
        if (!node || !recursively) continue;
        for (Node* child : node->ChildPointers()) queue.emplace_back(child);
    }
}

void CommonExtension::SetActiveGo(Ref<Node> go, bool isActive) {
    if (go && go->IsActiveSelf() != isActive) go->SetActive(isActive);
}

Ref<Node> TransformExtension::FindChildByRecursive(Ref<Node> aParent, std::string_view aName) {
    if (!aParent) return {};
    if (const Ref<Node> direct = aParent->Find(aName)) return direct;
    for (Node* child : aParent->ChildPointers()) {
        if (const Ref<Node> deeper = FindChildByRecursive(child, aName)) return deeper;
    }
    return {};
}

}  // namespace framework
