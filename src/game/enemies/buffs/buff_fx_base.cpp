/*
 * Keeps a pooled effect on an enemy, then fades it out. SpawnOn ties the mark to one life of its
 * host, LateUpdate follows that life, and PlayEnd stops the particles and returns the node after a
 * delay.
 */
#include "game/enemies/buffs/buff_fx_base.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"

namespace game {

QS_COMPONENT(BuffFxBase);

namespace {

/// Long enough for the last particles to die.
constexpr float kLeastFadeSeconds = 1.f;

}  // namespace

Ref<BuffFxBase> BuffFxBase::SpawnOn(Enemy& host, eFx type) {
    const Ref<Node> node = FxManager::Spawn(type, host.ColliderCenter());
    node->SetLocalScale(host.ColliderRadius());
    // A node from the pool may already carry the component, so it is reused and its host fields
    // are overwritten.
    const Ref<BuffFxBase> mark = node->GetOrAddComponent<BuffFxBase>();
    mark->_host = &host;
    mark->_hostNode = host.GetNode();
    mark->_hostLife = host.LifeToken();
    return mark;
}

void BuffFxBase::Bind(engine::Binder& binder) {
    binder.Field("endTrigger", _endTrigger);
    binder.Field("endDuration", _endDuration);
}

void BuffFxBase::Awake() {
    _animator = GetComponent<engine::Animator>();
    _sustainedEffects = GetComponentsInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    // Systems that the template leaves off are dropped here, or SetEmitting would switch them on.
    std::erase_if(_sustainedEffects, [](const auto& system) { return !system->emitting; });
}

void BuffFxBase::OnEnable() {
    // PlayEnd left a reused mark's particles off.
    SetEmitting(true);
}

void BuffFxBase::LateUpdate() {
    // Once its host is gone it fades where it is.
    if (_host && _hostNode->IsActiveInHierarchy() && _host->LifeToken() == _hostLife) {
        SetPosition(_hostNode->Position() + _host->ColliderOffset());
    }
}

void BuffFxBase::PlayEnd() {
    // An inactive node gets no fade and goes straight back.
    if (!IsActiveInHierarchy()) return FxManager::Despawn(GetNode());
    SetEmitting(false);
    const bool hasEnding = _animator && _animator->HasTrigger(_endTrigger);
    if (hasEnding) _animator->SetTrigger(_endTrigger);
    // A second call restarts the wait, so the node is not despawned twice.
    StopAllRoutines();
    StartRoutine(DespawnAfter(std::max(hasEnding ? _endDuration : 0.f, kLeastFadeSeconds)));
}

void BuffFxBase::SetEmitting(bool isEmitting) {
    for (const Ref<engine::ParticleSystem>& system : _sustainedEffects) system->emitting = isEmitting;
}

engine::Routine BuffFxBase::DespawnAfter(float seconds) {
    co_await engine::Delay(seconds);
    FxManager::Despawn(GetNode());
}

}  // namespace game
