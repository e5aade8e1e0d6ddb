/*
 * Stores an event's listeners and calls them in order while they may add, remove or destroy
 * anything, the event included. Removal only marks an entry, and marked entries are erased when no
 * dispatch is running. The state is made by the first Add, so an event without listeners costs one
 * null pointer.
 */
#include "engine/async/event.h"

#include <algorithm>
#include <vector>

#include "engine/async/errors.h"

namespace engine {

// Shared with every dispatch that is under way, so that it outlives an event which one of them destroys.
struct EventBase::State {
    struct Listener {
        // An Id of 0 means that no Object was given, as with a plain owner or a free function, and
        // such a listener stays until it is removed.
        bool IsLive() const { return !isRemoved && (identity.object || identity.object.Id() == 0); }
        bool HasOwner(const Identity& other) const {
            return identity.object == other.object && identity.plainOwner == other.plainOwner;
        }
        bool Is(const Identity& other) const { return HasOwner(other) && identity.method == other.method; }

        Identity identity;
        Call call;
        Place place;
        bool isRemoved = false;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (const auto& listener : listeners) listener->isRemoved |= matches(*listener);
        Sweep();
    }

    // A listener that removes itself is still running, so entries go only between dispatches.
    void Sweep() {
        if (dispatches == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    }

    // Held by pointer, because Raise keeps a reference to the running listener while an Add may
    // make the vector grow.
    std::vector<std::unique_ptr<Listener>> listeners;
    // Goes above 1 when a listener raises the same event again; only the outermost dispatch brings
    // it back to 0 and sweeps.
    int dispatches = 0;
};

EventBase::EventBase() = default;

EventBase::EventBase(const EventBase&) noexcept {}

EventBase::~EventBase() = default;

void EventBase::Add(const Identity& identity, Call call, Place place) {
    if (!_state) _state = std::make_shared<State>();
    // Clears out listeners whose owners were destroyed, which would otherwise pile up in an event
    // that is seldom raised.
    _state->Sweep();
    // Lambdas leave the method bytes at zero and cannot be told apart, so one owner may add
    // several.
    const bool isLambda = identity.method == Identity{}.method;
    const auto isSame = [&](const auto& listener) { return listener->IsLive() && listener->Is(identity); };
    if (!isLambda && std::ranges::any_of(_state->listeners, isSame)) return;
    _state->listeners.push_back(std::make_unique<State::Listener>(State::Listener{identity, std::move(call), place}));
}

void EventBase::Remove(const Identity& identity) {
    if (_state) _state->RemoveIf([&](const State::Listener& listener) { return listener.Is(identity); });
}

void EventBase::RemoveAllOf(const Identity& owner) {
    if (_state) _state->RemoveIf([&](const State::Listener& listener) { return listener.HasOwner(owner); });
}

void EventBase::RemoveAllListeners() {
    if (_state) _state->RemoveIf([](const State::Listener&) { return true; });
}

bool EventBase::HasListeners() const {
    return _state && std::ranges::any_of(_state->listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::Raise(void* arguments) const {
    const std::shared_ptr<State> state = _state;
    if (!state) return;
    ++state->dispatches;
    // Listeners that are added meanwhile wait for the next dispatch.
    for (size_t i = 0, count = state->listeners.size(); i < count; ++i) {
        const State::Listener& listener = *state->listeners[i];
        // Checked right before the call, since an earlier listener may have removed this one.
        // Guarded also makes sure that a throw does not skip the decrement below.
        if (listener.IsLive()) Guarded([&] { listener.call(arguments); }, listener.place);
    }
    --state->dispatches;
    state->Sweep();
}

}  // namespace engine
