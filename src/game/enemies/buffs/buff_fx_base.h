#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class Enemy;
enum class eFx;

/// The mark of a buff on an enemy. It stays on the enemy while the buff runs, then fades and goes back to its pool.
/// Templates are drawn for an enemy of radius 1.
class BuffFxBase final : public engine::Component {
public:
    static Ref<BuffFxBase> SpawnOn(Enemy& host, eFx type);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void PlayEnd();

private:
    void SetEmitting(bool isEmitting);
    engine::Routine DespawnAfter(float seconds);

    Ref<engine::Animator> _animator;
    std::string _endTrigger = "End";
    float _endDuration = 0.5f;
    std::vector<Ref<engine::ParticleSystem>> _sustainedEffects;

    Ref<Enemy> _host;
    /// The host's node, which is its node for its whole life: read in every frame without reading the host's first
    /// line.
    Node* _hostNode = nullptr;
    int64_t _hostLife = 0;
};

}  // namespace game
