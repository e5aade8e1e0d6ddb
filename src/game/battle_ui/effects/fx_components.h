// The components that travel on effect templates and work together with FxManager.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

/// Gives each kind of effect a band of sorting orders of its own, so that the layers of two kinds never interleave, and
/// restarts the effect at every spawn.
class FxLayerConverter final : public engine::Component {
public:
    void Awake() override;

    void InitParticle();
    void SetOrderLayer(Ref<Node> parent);

private:
    std::vector<Ref<engine::TrailRenderer>> _trailRenderers;
    std::vector<Ref<engine::ParticleSystem>> _particleSystems;
};

/// Keeps its effect on a moving object, and gives it back when that object goes.
class FxFollowTarget final : public engine::Component {
public:
    void LateUpdate() override;
    void OnDisable() override { _target = nullptr; }

    using Component::Bind;
    void Bind(Ref<Node> target, Vec2 offset = {});

private:
    Ref<Node> _target;
    Vec2 _offset{};
};

/// The wave that an elite lays over the dome. It emits for as long as the debuff lasts, and then dies away.
class Fx105204DebuffController final : public engine::Component {
public:
    static constexpr float MAX_TAIL_SEC = 10;

    void Awake() override;
    void OnEnable() override { SetEmission(true); }

    void Play(float activeSeconds);
    void SetEmission(bool isOn);

private:
    engine::Routine WindDownAfter(float activeSeconds);
    bool HasLiveParticles() const;

    std::vector<Ref<engine::ParticleSystem>> _loopSystems;
    engine::RoutineHandle _routine;
};

}  // namespace game
