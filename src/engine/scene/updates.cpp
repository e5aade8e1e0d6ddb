#include "engine/scene/updates.h"

#include <algorithm>
#include <cstdint>

#include "engine/frame_costs.h"

namespace engine {
namespace {

int Append(std::vector<Component*>& list, Component& component) {
    list.push_back(&component);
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

void Vacate(std::vector<Component*>& list, std::size_t& holes, int index) {
    list[static_cast<std::size_t>(index)] = nullptr;
    ++holes;
}

}  // namespace

void Updates::Add(Component& component) {
    if (!component._hasStarted) _unstarted.push_back(&component);
    if (component._kind->hasUpdate) component._updateIndex = Append(_updated.entries, component);
    if (component._kind->hasLateUpdate) component._lateUpdateIndex = Append(_lateUpdated.entries, component);
}

void Updates::Remove(Component& component) {
    if (component._kind->hasUpdate) Vacate(_updated.entries, _updated.holes, component._updateIndex);
    if (component._kind->hasLateUpdate) Vacate(_lateUpdated.entries, _lateUpdated.holes, component._lateUpdateIndex);
    component._isLateResting = false;
}

void Updates::Rest(Component& component) {
    Component*& entry = _lateUpdated.entries[static_cast<std::size_t>(component._lateUpdateIndex)];
    entry = Marked(entry, true);
}

void Updates::Wake(Component& component) {
    Component*& entry = _lateUpdated.entries[static_cast<std::size_t>(component._lateUpdateIndex)];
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
    std::vector<Component*>& entries = list.entries;
    if (list.holes * 4 > entries.size()) {
        const auto gap = std::find(entries.begin(), entries.end(), nullptr);
        const auto first = static_cast<size_t>(gap - entries.begin());
        entries.erase(std::remove(gap, entries.end(), nullptr), entries.end());
        for (size_t i = first; i < entries.size(); ++i) Marked(entries[i], false)->*index = static_cast<int>(i);
        list.holes = 0;
    }
    // Components that are enabled during the pass have not started, and wait for the next one. Thousands are called
    // in a crowded frame, each somewhere else in memory, so the next few are fetched while this one runs.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        if (i + kAhead < count && !IsResting(entries[i + kAhead])) __builtin_prefetch(entries[i + kAhead]);
        Component* component = entries[i];
        if (IsResting(component)) continue;
        try {
            if (component) (component->*callback)();
        } catch (...) {
            component->LogCallbackError(name);
        }
    }
}

}  // namespace engine
