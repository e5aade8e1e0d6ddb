#include "engine/scene/updates.h"

#include <algorithm>
#include <cstdint>

#include "engine/frame_costs.h"

namespace engine {
namespace {

template <class Entry>
int Append(std::vector<Entry>& list, Component& component, void (*call)(Component&)) {
    list.push_back({&component, call});
    return static_cast<int>(list.size()) - 1;
}

constexpr std::uintptr_t kResting = 1;

bool IsResting(const Component* entry) {
    return (reinterpret_cast<std::uintptr_t>(entry) & kResting) != 0;
}

Component* Marked(Component* entry, bool isResting) {
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(entry) & ~kResting;
    return reinterpret_cast<Component*>(isResting ? bits | kResting : bits);
}

template <class Entry>
void Vacate(std::vector<Entry>& list, std::size_t& holes, int index) {
    list[static_cast<std::size_t>(index)].component = nullptr;
    ++holes;
}

}  // namespace

void Updates::Add(Component& component) {
    if (!component._hasStarted) _unstarted.push_back(&component);
    const ComponentKind& kind = *component._kind;
    if (kind.hasUpdate) component._updateIndex = Append(_updated.entries, component, kind.update);
    if (kind.hasLateUpdate) component._lateUpdateIndex = Append(_lateUpdated.entries, component, kind.lateUpdate);
}

void Updates::Remove(Component& component) {
    if (component._kind->hasUpdate) Vacate(_updated.entries, _updated.holes, component._updateIndex);
    if (component._kind->hasLateUpdate) Vacate(_lateUpdated.entries, _lateUpdated.holes, component._lateUpdateIndex);
    component._isLateResting = false;
}

void Updates::Rest(Component& component) {
    Component*& entry = _lateUpdated.entries[static_cast<std::size_t>(component._lateUpdateIndex)].component;
    entry = Marked(entry, true);
}

void Updates::Wake(Component& component) {
    Component*& entry = _lateUpdated.entries[static_cast<std::size_t>(component._lateUpdateIndex)].component;
    entry = Marked(entry, false);
}

void Updates::RunStarts() {
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (!component || !component->_isRunning || std::exchange(component->_hasStarted, true)) continue;
        const CostScope cost("start", component->TypeName());
        component->Notify(&Component::Start, "Start");
    }
    _unstarted.clear();
}

void Updates::Run(List& list, int Component::* index, void (Component::*callback)(), std::string_view name) {
    RunStarts();
    // Squeezed once the nulls are a quarter of the list; only those behind the first null move, so only they are told
    // their new place. The order of the calls is the same either way.
    std::vector<Entry>& entries = list.entries;
    if (list.holes * 4 > entries.size()) {
        const auto isHole = [](const Entry& entry) { return entry.component == nullptr; };
        const auto gap = std::find_if(entries.begin(), entries.end(), isHole);
        const auto first = static_cast<size_t>(gap - entries.begin());
        entries.erase(std::remove_if(gap, entries.end(), isHole), entries.end());
        for (size_t i = first; i < entries.size(); ++i)
            Marked(entries[i].component, false)->*index = static_cast<int>(i);
        list.holes = 0;
    }
    // Components that are enabled during the pass have not started, and wait for the next one. Thousands are called
    // in a crowded frame, each somewhere else in memory, so the next few are fetched while this one runs: for a
    // direct call the line where its class's own fields begin, else the one with its table of functions.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (i + kAhead < count) {
            const Entry& ahead = entries[i + kAhead];
            // A vacated place holds no component to fetch.
            if (ahead.component && !IsResting(ahead.component)) {
                __builtin_prefetch(reinterpret_cast<const char*>(ahead.component) +
                                   (ahead.call ? sizeof(Component) : 0));
            }
        }
        const Entry entry = entries[i];
        Component* component = entry.component;
        if (IsResting(component) || !component) continue;
        try {
            if (entry.call) {
                entry.call(*component);
            } else {
                (component->*callback)();
            }
        } catch (...) {
            component->LogCallbackError(name);
        }
    }
}

}  // namespace engine
