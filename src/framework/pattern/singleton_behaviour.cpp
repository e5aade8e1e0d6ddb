#include "framework/pattern/singleton_behaviour.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/utils/kiv.h"
#include "framework/utils/text_extension.h"

namespace framework {

using engine::Node;
using engine::Ref;

Ref<SingletonBehaviourBase> SingletonBehaviourBase::Post::Instance() {
    if (!IsInstantiated() && !SingletonSetting::IsLock && !engine::Engine::IsShuttingDown()) CreateInstance();
    return inst;
}

void SingletonBehaviourBase::Post::CreateInstance() {
    if (TakeFromScenes() || isNeverMade) return;

    // The component wakes inside one of these two calls, and takes the post by itself.
    const Ref<Node> node = MakeNode();
    if (!inst) inst = attachTo(*node);
    cachedTransform = node;
    isInstantiated = true;
}

bool SingletonBehaviourBase::Post::TakeFromScenes() {
    auto copies = engine::FindObjectsOfType<SingletonBehaviourBase>(engine::Search::IncludeInactive);
    std::erase_if(copies, [this](const auto& copy) { return &copy->GetPost() != this; });
    if (copies.empty()) return false;

    if (copies.size() > 1) {
        kiv::LogWarning(
            base::Format("There is more than one instance of Singleton of type \"{0}\". Keeping the first "
                         "one. Destroying the others.",
                         typeName));
    }
    for (std::size_t i = 1; i < copies.size(); ++i) engine::Destroy(copies[i]->GetNode());
    inst = copies.front();
    isInstantiated = true;
    inst->SetActive(true);
    return true;
}

Ref<Node> SingletonBehaviourBase::Post::MakeNode() const {
    const std::string_view templateName = KivEx::GetLastScope(prefab, '.');
    if (templateName.empty()) return Node::Create(std::string(typeName));
    if (!engine::Templates::Get().Has(templateName)) {
        throw std::runtime_error(base::Format(
            "Could not find Prefab \"{0}\" on Resources for Singleton of type \"{1}\".", templateName, typeName));
    }
    return engine::Instantiate(templateName);
}

void SingletonBehaviourBase::Awake() {
    // Also under the lock: this is how the copies in a new scene take over during a restart.
    Post& post = GetPost();
    if (!post.inst) post.TakeFromScenes();
    if (post.inst != this) engine::Destroy(GetNode());
    OnFireAwake();
}

void SingletonBehaviourBase::OnApplicationPause(bool pauseStatus) {
    OnFireApplicationPause(pauseStatus);
}

void SingletonBehaviourBase::OnDestroy() {
    // The post needs no clearing: it reads as vacant once this call is over.
    OnFireDestroy();
}

void SingletonBehaviourBase::OnApplicationQuit() {
    Post& post = GetPost();
    if (post.inst != this) return;
    post.isInstantiated = false;
    OnFireApplicationQuit();
}

}  // namespace framework
