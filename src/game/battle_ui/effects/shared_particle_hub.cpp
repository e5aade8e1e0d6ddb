/*
 * Lets many copies of an effect emit from one particle system per key. An enabled proxy switches
 * its own system off and fires its bursts through the hub, at once if due and otherwise from the
 * queue that Update empties. The last burst of a looping cycle sets up the next.
 */
#include "game/battle_ui/effects/shared_particle_hub.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"

namespace game {
namespace {

using engine::ParticleSystem;

// A donor with a limit of 10 gives a shared limit of 640, while 100 would give 6400 and is held at
// 4096.
constexpr int kBudgetFactor = 64;
constexpr int kMaxSharedParticles = 4096;

}  // namespace

QS_COMPONENT(SharedParticleHub);
QS_COMPONENT(SharedParticleProxy);

void SharedParticleHub::Update() {
    // Backwards, so that what a burst schedules waits for the next frame.
    for (auto index = std::ssize(_queue); index-- > 0;) {
        if (_queue[index].FireTime > Time::Now()) continue;
        // Copied and removed before it fires, since firing can add to the queue and move its
        // storage. The entry that fills the gap needs no second look this frame.
        const PendingBurst due = std::exchange(_queue[index], _queue.back());
        _queue.pop_back();
        if (due.Source) due.Source->FireBurst(due.BurstIndex, due.Life);
    }
}

Ref<ParticleSystem> SharedParticleHub::GetOrCreate(const std::string& key, const ParticleSystem& donor) {
    Ref<ParticleSystem>& shared = _shared[key];
    if (shared) return shared;

    shared = Node::Create(key, GetNode())->AddComponent<ParticleSystem>();
    shared->settings = donor.settings;
    // In world space, particles already out stay put when the system moves to its next source.
    shared->settings.world = true;
    shared->settings.loop = true;
    shared->settings.max = std::min(donor.settings.max * kBudgetFactor, kMaxSharedParticles);
    shared->color = donor.color;
    shared->sortingLayer = donor.sortingLayer;
    shared->sortingOrder = donor.sortingOrder;
    shared->emitting = false;
    return shared;
}

void SharedParticleHub::EmitFrom(Ref<ParticleSystem> shared, const Node& source, int count, Vec2 offset) {
    if (!shared || count <= 0) return;
    shared->SetPosition(source.LocalToWorld(offset));
    shared->SetRotation(source.Rotation());
    shared->GetNode()->SetLocalScale(source.WorldScale());
    shared->Emit(count);
}

void SharedParticleHub::Schedule(double fireTime, int burstIndex, int life, Ref<SharedParticleProxy> proxy) {
    _queue.push_back({fireTime, burstIndex, life, proxy});
}

void SharedParticleProxy::Bind(engine::Binder& binder) {
    binder.Field("sharedKey", _sharedKey);
    _ps = binder.Require<ParticleSystem>();
}

void SharedParticleProxy::OnEnable() {
    if (!SharedParticleHub::Enabled) return;
    // Bursts queued before a disable carry the old number, and FireBurst drops them.
    ++_life;
    _shared = SharedParticleHub::Inst()->GetOrCreate(_sharedKey.empty() ? Name() : _sharedKey, *_ps);
    _ps->SetEnabled(false);
    EnqueueCycle(Time::Now());
}

void SharedParticleProxy::OnDisable() {
    // The own system was switched off only if a shared one was taken.
    if (std::exchange(_shared, {})) _ps->SetEnabled(true);
}

void SharedParticleProxy::EnqueueCycle(double cycleStart) {
    _cycleStart = cycleStart;
    const auto& bursts = _ps->settings.bursts;
    for (int index = 0; index < std::ssize(bursts); ++index) {
        const double fireTime = cycleStart + bursts[index].time;
        if (Time::Now() >= fireTime) {
            FireBurst(index, _life);
        } else {
            SharedParticleHub::Inst()->Schedule(fireTime, index, _life, this);
        }
    }
}

void SharedParticleProxy::FireBurst(int burstIndex, int life) {
    if (life != _life || !_shared) return;
    const engine::ParticleSettings& settings = _ps->settings;
    SharedParticleHub::EmitFrom(_shared, *GetNode(), settings.bursts[burstIndex].count);

    // The last burst in the list ends the cycle, whatever its time.
    const bool endsCycle = burstIndex == std::ssize(settings.bursts) - 1;
    // Counted from the planned start, so late frames add no drift: 10, 12, 14 for a duration of 2.
    // A zero duration with a burst at 0 would recurse without end.
    if (endsCycle && settings.loop && settings.duration > 0) EnqueueCycle(_cycleStart + settings.duration);
}

}  // namespace game
