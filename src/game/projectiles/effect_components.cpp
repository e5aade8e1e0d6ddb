/*
 * Ties pooled objects to their effects through the moments when they are switched on and off:
 * timers and sounds start on enabling, while trails are cleared and sounds let go on disabling.
 * The event handler stands apart and passes calls from animation clips to subscribers or to the
 * effect manager.
 */
#include "game/projectiles/effect_components.h"

#include "engine/animation/ribbon.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "game/battle_ui/fx_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(MissileFxAutoDespawn);
QS_COMPONENT(DespawnPool);
QS_COMPONENT(PooledTrailObject);
QS_COMPONENT(PlaySound);
QS_COMPONENT(AnimationEventHandler);

void MissileFxAutoDespawn::Bind(engine::Binder& binder) {
    binder.Field("lifetime", _lifetime);
}

engine::Routine MissileFxAutoDespawn::DespawnLater() {
    co_await engine::Delay(_lifetime);
    engine::Despawn(GetNode());
}

// Fills the inherited _lifetime from a field of another name, so the base class's timer runs with
// this delay.
void DespawnPool::Bind(engine::Binder& binder) {
    binder.Field("despawnDelay", _lifetime);
}

// An object that has already gone back is not returned twice, and one that still reports itself
// active is left alone.
void DespawnPool::OnDisable() {
    if (GetNode()->IsSpawned() && !IsActiveSelf()) engine::Despawn(GetNode());
}

void PooledTrailObject::Bind(engine::Binder& binder) {
    _trail = binder.Require<engine::TrailRenderer>();
}

void PooledTrailObject::OnDisable() {
    _trail->Clear();
}

void PlaySound::Bind(engine::Binder& binder) {
    binder.Field("soundName", _soundName);
    binder.Field("stopOnDisable", _stopOnDisable);
}

void PlaySound::OnEnable() {
    _playing = SoundManager::PlaySFX(_soundName);
}

void PlaySound::OnDisable() {
    if (_stopOnDisable) _playing.Stop();
    _playing = {};
}

// Both event names reach the same method, so subscribers see only the key. The spelling
// OnAttckEvent must match the clips that call it.
void AnimationEventHandler::Bind(engine::Binder& binder) {
    binder.Handler("Event", &AnimationEventHandler::Forward);
    binder.Handler("OnAttckEvent", &AnimationEventHandler::Forward);
    binder.Handler("SpawnFx", &AnimationEventHandler::SpawnFx);
}

void AnimationEventHandler::SpawnFx(const std::string& fxName) {
    constexpr float kFxSeconds = 3.f;
    const std::optional<eFx> fx = base::ParseEnum<eFx>(fxName);
    // A misspelt name in a clip throws instead of silently showing nothing.
    if (!fx) throw std::invalid_argument("No effect is called " + fxName);
    FxManager::Spawn(*fx, Position(), kFxSeconds);
}

}  // namespace game
