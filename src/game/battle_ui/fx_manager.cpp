/*
 * Spawns pooled effects by the name of their enum member and records each in a ledger with its
 * timer and layer level. Spawn adds the entry, and Despawn removes it, whether the caller, the
 * timer or Flush asks for it. The static methods reach the ledger through the engine's services,
 * not through the manager's instance. Automatic durations are measured once for a type and kept
 * until Dispose empties the ledger.
 */
#include "game/battle_ui/fx_manager.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "framework/helpers/geometry.h"
#include "framework/utils/kiv.h"
#include "game/battle_ui/effects/fx_components.h"
#include "game/helpers/pool_names.h"

namespace game {
namespace {

constexpr float kSizeFactor = 10;

bool HasTemplate(eFx type) {
    return engine::Templates::Get().Has(base::EnumName(type));
}

// Reads the times from a throwaway copy of the template. A delay of 0.5 and a duration of 1 give
// 1.5, while a loop, a missing particle system or a missing template gives kKeep.
float MeasureCoreDuration(eFx type) {
    if (!HasTemplate(type)) return FxManager::kKeep;
    const Ref<Node> sample = engine::Templates::Get().Build(base::EnumName(type));
    const auto first = sample->GetComponentInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    const bool ends = first && !first->settings.loop;
    const float duration = ends ? first->settings.delay + first->settings.duration : FxManager::kKeep;
    engine::DestroyImmediate(sample);
    return duration;
}

engine::Tween DespawnAfter(Ref<Node> fx, float seconds) {
    // Despawn runs here with its default delay of -1, so it ends the effect at once and starts no
    // second timer.
    return engine::Tween::Delay(fx, seconds).OnComplete([fx] { FxManager::Despawn(fx); });
}

}  // namespace

QS_COMPONENT(FxManager);

FxManager::Ledger& FxManager::GetLedger() {
    return engine::Engine::Service<Ledger>();
}

bool FxManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    return _isInitialized = true;
}

void FxManager::Dispose() {
    framework::ManagerController::Inst()->Remove(this);
    // Flush finds the effects through the ledger, so it must run before the ledger is emptied.
    Flush(DEEP);
    GetLedger() = {};
    _isInitialized = false;
}

Ref<Node> FxManager::SpawnAuto(eFx type, Vec2 position, eFXLayerLevel layerLevel, float size) {
    return Spawn(type, position, GetAutoDuration(type), layerLevel, size);
}

Ref<Node> FxManager::SpawnAuto(eFx type, Vec2 position, Vec2 direction, eFXLayerLevel layerLevel) {
    return Spawn(type, position, direction, GetAutoDuration(type), layerLevel);
}

Ref<Node> FxManager::Spawn(eFx type, Vec2 position, float removeTime, eFXLayerLevel layerLevel, float size) {
    Ledger& ledger = GetLedger();
    if (!ledger.pool) ledger.pool = &engine::Pool::Get(base::EnumName(ePoolType::FX));
    // The template bears the member's name, read in place rather than copied for every effect.
    const base::EnumTable::Member* member = EnumTableOf(type).Find(static_cast<int>(type));
    const Ref<Node> fx = member ? ledger.pool->Spawn(member->name, {.position = position})
                                : ledger.pool->Spawn(base::EnumName(type), {.position = position});
    // A size of 2 sets a scale of 20, while 1 leaves the scale as the pool gave it.
    if (size != 1) fx->SetLocalScale(size * kSizeFactor);
    fx->SetActive(true);
    if (const auto converter = fx->GetComponent<FxLayerConverter>()) converter->InitParticle();

    // An entry is still there if the last use went back to the pool behind our back. Its timer must not end this one.
    FXRun& entry = ledger.tracked[fx];
    entry.run.Stop();
    // Only kKeep or less means no timer, so a remove time of 0 still gets one.
    entry = {removeTime > kKeep ? DespawnAfter(fx, removeTime) : engine::Tween(), layerLevel};
    return fx;
}

Ref<Node> FxManager::Spawn(eFx type, Vec2 position, Vec2 direction, float removeTime, eFXLayerLevel layerLevel) {
    const Ref<Node> fx = Spawn(type, position, removeTime, layerLevel);
    // The angle is taken from the origin, so `direction` is a vector and not a target point.
    fx->SetRotation(framework::Utils::GetAngleFromTwoPositionXY({}, direction));
    return fx;
}

void FxManager::Despawn(Ref<Node> fx, float delay) {
    auto& tracked = GetLedger().tracked;
    const auto entry = tracked.find(fx);
    if (entry == tracked.end()) return;

    // The latest call decides: an effect with 5 seconds left and a new delay of 1 goes after 1
    // second.
    entry->second.run.Stop();
    if (fx && delay > 0) {
        entry->second.run = DespawnAfter(fx, delay);
    } else {
        // `fx` is the method's own copy, so it is still valid once the entry and its key are gone.
        tracked.erase(entry);
        engine::Despawn(fx);
    }
}

void FxManager::Flush(eFXLayerLevel layerLevel) {
    // Despawn erases from the map, which would break a loop over it, so the effects are collected
    // first. SHALLOW takes level 1 alone, DEEP takes both.
    std::vector<Ref<Node>> flushed;
    for (const auto& [fx, entry] : GetLedger().tracked) {
        if (entry.layerLevel <= layerLevel) flushed.push_back(fx);
    }
    std::ranges::sort(flushed);
    for (const Ref<Node>& fx : flushed) Despawn(fx);
}

float FxManager::GetAutoDuration(eFx type, float safetyBuffer) {
    // A new type is inserted with 0 and measured on the next line. A result of kKeep is remembered
    // too, so no type is built twice.
    const auto [core, isNew] = GetLedger().coreDurations.try_emplace(type);
    if (isNew) core->second = MeasureCoreDuration(type);
    // The buffer is added after the lookup, so one stored 1.5 serves every buffer and gives 1.6 by
    // default. kKeep must come back bare: with the buffer it would be -0.9, which Spawn takes for
    // a real time.
    return core->second < 0 ? kKeep : core->second + safetyBuffer;
}

std::vector<eFx> FxManager::MissingTemplates() {
    std::vector<eFx> missing = base::EnumValues<eFx>();
    std::erase_if(missing, [](eFx type) { return type == eFx::NONE || type == eFx::END || HasTemplate(type); });
    return missing;
}

void FxManager::FullTest() {
    for (const eFx type : MissingTemplates())
        framework::kiv::LogErrorFormat("{0} 프리펩이 없습니다!", base::EnumName(type));
}

}  // namespace game
