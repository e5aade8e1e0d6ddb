#include "engine/scene/updates.h"

#include <algorithm>
#include <cstdint>

#include "engine/frame_costs.h"

namespace engine {
namespace {

constexpr std::uintptr_t kResting = 1;

bool IsResting(const Component* entry) {
    return (reinterpret_cast<std::uintptr_t>(entry) & kResting) != 0;
}

Component* Marked(Component* entry, bool isResting) {
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(entry) & ~kResting;
    return reinterpret_cast<Component*>(isResting ? bits | kResting : bits);
}

/// What a removed component leaves: it reads as a resting one, so that the pass asks one bit of every place.
Component* Vacated() {
    return reinterpret_cast<Component*>(kResting);
}

template <class List>
void Vacate(List& list, int index) {
    list.components[static_cast<std::size_t>(index)] = Vacated();
    ++list.holes;
}

}  // namespace

uint16_t Updates::Number(Call call) {
    const auto end = _calls.begin() + static_cast<std::ptrdiff_t>(_callCount);
    const auto known = static_cast<size_t>(std::find(_calls.begin() + 1, end, call) - _calls.begin());
    if (known == _calls.size()) return 0;
    if (known == _callCount) _calls[_callCount++] = call;
    auto& [recent, number] = _recentCalls[reinterpret_cast<std::uintptr_t>(call) / 16 % _recentCalls.size()];
    recent = call;
    number = static_cast<uint16_t>(known);
    return number;
}

int Updates::Append(List& list, Component& component, Call call) {
    list.components.push_back(&component);
    list.calls.push_back(NumberOf(call));
    return static_cast<int>(list.components.size()) - 1;
}

void Updates::Add(Component& component) {
    if (!component._hasStarted) _unstarted.push_back(&component);
    const ComponentKind& kind = *component._kind;
    if (kind.hasUpdate) component._updateIndex = Append(_updated, component, kind.update);
    if (kind.hasLateUpdate) component._lateUpdateIndex = Append(_lateUpdated, component, kind.lateUpdate);
}

void Updates::Remove(Component& component) {
    if (component._kind->hasUpdate) Vacate(_updated, component._updateIndex);
    if (component._kind->hasLateUpdate) Vacate(_lateUpdated, component._lateUpdateIndex);
    component._isLateResting = false;
}

void Updates::Rest(Component& component) {
    Component*& entry = _lateUpdated.components[static_cast<std::size_t>(component._lateUpdateIndex)];
    entry = Marked(entry, true);
}

void Updates::Wake(Component& component) {
    Component*& entry = _lateUpdated.components[static_cast<std::size_t>(component._lateUpdateIndex)];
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
    std::vector<Component*>& components = list.components;
    std::vector<uint16_t>& calls = list.calls;
    if (list.holes * 4 > components.size()) {
        Component** const places = components.data();
        uint16_t* const numbers = calls.data();
        const size_t size = components.size();
        size_t kept = static_cast<size_t>(std::find(places, places + size, Vacated()) - places);
        for (size_t i = kept; i < size; ++i) {
            Component* const component = places[i];
            if (component == Vacated()) continue;
            places[kept] = component;
            numbers[kept] = numbers[i];
            Marked(component, false)->*index = static_cast<int>(kept);
            ++kept;
        }
        components.resize(kept);
        calls.resize(kept);
        list.holes = 0;
    }
    // Components that are enabled during the pass have not started, and wait for the next one. Thousands are called
    // in a crowded frame, each somewhere else in memory, so the next few are fetched while this one runs: for a
    // direct call the line where its class's own fields begin, else the one with its table of functions.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + kAhead < count) {
            const Component* ahead = components[i + kAhead];
            // A vacated place holds no component to fetch.
            if (!IsResting(ahead)) {
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + (calls[i + kAhead] ? sizeof(Component) : 0));
            }
        }
        Component* component = components[i];
        if (IsResting(component)) continue;
        try {
            if (const uint16_t call = calls[i]) {
                _calls[call](*component);
            } else {
                (component->*callback)();
            }
        } catch (...) {
            component->LogCallbackError(name);
        }
    }
}

}  // namespace engine
