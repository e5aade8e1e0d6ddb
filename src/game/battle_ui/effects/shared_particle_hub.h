// Lets many copies of one effect throw their bursts through a single particle system in the world, instead of each
// drawing its own. It is off unless `Enabled` is set, and then a proxy is just the particle system that it sits on.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/pattern/singleton_behaviour.h"
#include "framework/pattern/static.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SharedParticleProxy;

class SharedParticleHub final : public framework::SingletonBehaviour<SharedParticleHub> {
public:
    static inline framework::Static<bool> Enabled;

    void Update() override;

    /// The key's system, which the first donor gives its look.
    Ref<engine::ParticleSystem> GetOrCreate(const std::string& key, const engine::ParticleSystem& donor);
    /// From `offset` in the source's space.
    static void EmitFrom(Ref<engine::ParticleSystem> shared, const Node& source, int count, Vec2 offset = {});
    /// `fireTime` is on the scaled clock.
    void Schedule(double fireTime, int burstIndex, int life, Ref<SharedParticleProxy> proxy);

private:
    struct PendingBurst {
        double FireTime;
        int BurstIndex;
        int Life;
        Ref<SharedParticleProxy> Source;
    };

    std::map<std::string, Ref<engine::ParticleSystem>> _shared;
    std::vector<PendingBurst> _queue;
};

/// Sends the bursts of the particle system on its node through the hub.
class SharedParticleProxy final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void EnqueueCycle(double cycleStart);
    /// Ignores a burst from before the last enabling.
    void FireBurst(int burstIndex, int life);

private:
    std::string _sharedKey;
    Ref<engine::ParticleSystem> _ps;
    Ref<engine::ParticleSystem> _shared;
    double _cycleStart = 0;
    int _life = 0;
};

}  // namespace game
