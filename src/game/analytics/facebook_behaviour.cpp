/*
 * Creates a node that outlives scene changes and uses it to report activations to the social
 * library. The start-up hook and each resume lead to the same method, which reports an activation
 * if the library is initialised and otherwise asks it to start, at most once for the component.
 */
#include "game/analytics/facebook_behaviour.h"

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/reporting/reporting_services.h"

namespace game {
namespace {

namespace VelmoraFacebook {

void RuntimeInit() {
    FacebookBehaviour::Initialize();
}

void OnInitComplete() {
    base::LogInfo("[VelmoraFacebook] The library has started");
}

}  // namespace VelmoraFacebook

[[maybe_unused]] const bool kIsHooked =
    engine::Engine::AddStartUpHook(engine::StartUp::AfterFirstScene, VelmoraFacebook::RuntimeInit);

}  // namespace

void FacebookBehaviour::Initialize() {
    const engine::Ref<engine::Node> node = engine::Node::Create("FacebookBehaviour");
    engine::Scenes::Get().DontDestroyOnLoad(node);
    node->AddComponent<FacebookBehaviour>()->InitActivateApp();
}

void FacebookBehaviour::OnApplicationPause(bool isPaused) {
    if (!isPaused) InitActivateApp();
}

void FacebookBehaviour::InitActivateApp() {
    auto& network = engine::Engine::Service<platform::SocialActivation>();
    if (network.IsInitialized()) {
        network.ActivateApp();
    } else if (!std::exchange(_isInitCalled, true)) {
        // A resume that comes while the library is still starting does nothing, because the flag
        // is already set.
        network.Init(VelmoraFacebook::OnInitComplete);
    }
}

}  // namespace game
