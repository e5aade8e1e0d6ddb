#include "engine/scene/updates.h"

#include <algorithm>

#include "engine/frame_costs.h"

namespace engine {
namespace {

int Append(std::vector<Component*>& list, Component& component) {
    list.push_back(&component);
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

void Updates::Add(Component& component) {
    if (!component._hasStarted) _unstarted.push_back(&component);
    if (component._kind->hasUpdate) component._updateIndex = Append(_updated, component);
    if (component._kind->hasLateUpdate) component._lateUpdateIndex = Append(_lateUpdated, component);
}

void Updates::Remove(Component& component) {
    if (component._kind->hasUpdate) _updated[component._updateIndex] = nullptr;
    if (component._kind->hasLateUpdate) _lateUpdated[component._lateUpdateIndex] = nullptr;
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
    // Only those behind the first gap move, so only they are told their new place.
    if (const auto gap = std::find(list.begin(), list.end(), nullptr); gap != list.end()) {
        const auto first = static_cast<size_t>(gap - list.begin());
        list.erase(std::remove(gap, list.end(), nullptr), list.end());
        for (size_t i = first; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
    }
    // Components that are enabled during the pass have not started, and wait for the next one. Thousands are called
    // in a crowded frame, each somewhere else in memory, so the next few are fetched while this one runs.
    constexpr size_t kAhead = 4;
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(list[i + kAhead]);
        Component* component = list[i];
        try {
            if (component) (component->*callback)();
        } catch (...) {
            component->LogCallbackError(name);
        }
    }
}

}  // namespace engine
