// Small components that dress projectiles, enemies and effects: timed returns to the pool, the clean-up of trails,
// sounds, and the receiver of animation events. Those that draw along lines are in line_effects.h.
#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class TrailRenderer;
}  // namespace engine

namespace game {

/// Returns its object to the pool after a while.
class MissileFxAutoDespawn : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { StartRoutine(DespawnLater()); }

protected:
    float _lifetime = 1.5f;

private:
    engine::Routine DespawnLater();
};

/// The same, but an object that is switched off sooner goes back too, so that it is not lost to its pool.
class DespawnPool final : public MissileFxAutoDespawn {
public:
    DespawnPool() { _lifetime = 1.f; }

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;
};

/// Wipes its node's trail when the object is switched off, so that one taken from the pool again elsewhere does not
/// draw a streak from where it was.
class PooledTrailObject final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

private:
    Ref<engine::TrailRenderer> _trail;
};

/// Sounds whenever its object is switched on.
class PlaySound final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _soundName;
    bool _stopOnDisable = false;
    engine::Sound _playing;
};

/// Takes the calls of clips on or below its node: `<Event at="0.5" call="OnAttckEvent(Attack)"/>`.
class AnimationEventHandler final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    engine::Event<const std::string&> OnEvent;

private:
    void Forward(const std::string& key) { OnEvent.Dispatch(key); }
    void SpawnFx(const std::string& fxName);
};

}  // namespace game
