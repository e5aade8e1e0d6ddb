/*
 * Keeps one shared state behind a source and its tokens: a flag, and the callbacks to run when it
 * is set. A linked source registers with its parents and is cancelled through such a callback.
 */
#include "engine/async/cancellation.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/async/errors.h"

namespace engine {

detail::CancellationState::~CancellationState() {
    // Without this a parent that lives long would collect the callbacks of linked sources that are
    // gone.
    for (const auto& [parent, registration] : links) parent.Unregister(registration);
}

void detail::CancellationState::Cancel() {
    // Set first, so that a callback registered during the loop runs at once instead of joining the
    // map.
    isCancelled = true;
    // One at a time, since a callback may unregister another.
    while (!callbacks.empty()) Guarded(callbacks.extract(callbacks.begin()).mapped());
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
}

int CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancelled()) Guarded(callback);
    // Registrations count from 1, so 0 stands for nothing to unregister.
    if (!_state || IsCancelled()) return 0;
    _state->callbacks.emplace(++_state->lastRegistration, std::move(callback));
    return _state->lastRegistration;
}

void CancellationToken::Unregister(int registration) const {
    if (_state) _state->callbacks.erase(registration);
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(const CancellationToken& first, const CancellationToken& second) {
    CancellationSource source;
    // Held weakly, since the links already hold the parents; a strong pointer would close a cycle.
    const auto cancel = [weak = std::weak_ptr(source._token._state)] {
        if (const auto state = weak.lock()) state->Cancel();
    };
    for (const CancellationToken& parent : {first, second}) {
        source._token._state->links.emplace_back(parent, parent.Register(cancel));
    }
    return source;
}

void CancellationSource::Cancel() {
    // A callback may destroy this source.
    if (const auto state = _token._state) state->Cancel();
}

CancellationToken CancellationSource::Renew() {
    // The fresh state is in place before the old callbacks run, so one that asks this source for
    // its token gets the new one.
    CancellationSource old = std::exchange(*this, CancellationSource());
    const CancellationToken fresh = _token;
    old.Cancel();
    return fresh;
}

}  // namespace engine
