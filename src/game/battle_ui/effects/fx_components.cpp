/*
 * Keeps spawned effects in order on screen: one component shifts their sorting orders and restarts
 * them, one ties an effect to a moving node, and one winds a looping wave down. The last two end
 * by handing their node back to FxManager.
 */
#include "game/battle_ui/effects/fx_components.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"

namespace game {
namespace {

using engine::ParticleSystem;
using engine::Search;

// One table serves all converters. The first effect name gets offset 20000, the next 20010, and a
// known name gets its old one again. Bands stay apart only while a template's own orders span
// fewer than 10 steps.
struct SortingBands {
    static constexpr int kWidth = 10;

    int OffsetOf(const std::string& effectName) {
        const auto [band, isNew] = DicOrder.try_emplace(effectName, GlobalOrder);
        if (isNew) GlobalOrder += kWidth;
        return band->second;
    }

    int GlobalOrder = 20000;
    std::map<std::string, int> DicOrder;
};

}  // namespace

QS_COMPONENT(FxLayerConverter);
QS_COMPONENT(FxFollowTarget);
QS_COMPONENT(Fx105204DebuffController);

void FxLayerConverter::Awake() {
    _trailRenderers = GetComponentsInChildren<engine::TrailRenderer>();
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
    // Done once per object, because SetOrderLayer adds to the present order and a second pass
    // would add the offset again.
    SetOrderLayer(GetNode());
}

void FxLayerConverter::InitParticle() {
    for (const auto& trail : _trailRenderers) trail->Clear();
    for (const auto& particles : _particleSystems) {
        // The list already holds the child systems, so each restarts only itself.
        particles->Clear(ParticleSystem::Reach::Self);
        particles->Play(ParticleSystem::Reach::Self);
    }
}

void FxLayerConverter::SetOrderLayer(Ref<Node> parent) {
    const int offset = engine::Engine::Service<SortingBands>().OffsetOf(Name());
    for (const auto& particles : parent->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->sortingOrder += offset;
    }
    for (const auto& sprite : parent->GetComponentsInChildren<engine::SpriteRenderer>(Search::IncludeInactive)) {
        if (sprite->IsEnabled() && sprite->sortingLayer.Name() == "Particle") sprite->sortingOrder += offset;
    }
}

void FxFollowTarget::Bind(Ref<Node> target, Vec2 offset) {
    _target = target;
    _offset = offset;
    // Placed at once, without waiting for the first LateUpdate.
    if (_target) SetPosition(_target->Position() + _offset);
}

void FxFollowTarget::LateUpdate() {
    // An effect with no target is given back here too, so Bind has to come before the first
    // LateUpdate.
    if (_target && _target->IsActiveInHierarchy()) return SetPosition(_target->Position() + _offset);
    _target = nullptr;
    FxManager::Despawn(GetNode());
}

void Fx105204DebuffController::Awake() {
    if (const Ref<Node> loop = GetNode()->FindDescendant("Dome_wave_loop")) {
        _loopSystems = loop->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    }
}

void Fx105204DebuffController::Play(float activeSeconds) {
    // Otherwise the routine of an earlier Play would end the new one too soon.
    _routine.Stop();
    SetEmission(true);
    _routine = StartRoutine(WindDownAfter(activeSeconds));
}

void Fx105204DebuffController::SetEmission(bool isOn) {
    for (const auto& particles : _loopSystems) particles->emitting = isOn;
}

engine::Routine Fx105204DebuffController::WindDownAfter(float activeSeconds) {
    co_await engine::Delay(activeSeconds);
    SetEmission(false);
    // Particles already out may finish, but for no more than MAX_TAIL_SEC. With no loop systems
    // found, the effect goes back at once.
    for (float elapsed = 0; HasLiveParticles() && elapsed < MAX_TAIL_SEC; elapsed += Time::DeltaTime()) {
        co_await engine::NextFrame();
    }
    FxManager::Despawn(GetNode());
}

bool Fx105204DebuffController::HasLiveParticles() const {
    return std::any_of(_loopSystems.begin(), _loopSystems.end(),
                       [](const auto& particles) { return particles->ParticleCount() > 0; });
}

}  // namespace game
