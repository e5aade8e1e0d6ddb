#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The enabled components that want a call each frame, in the order in which they were enabled. Internal to the engine.
class Updates {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// Its late update is stepped over, in its place, until it wakes. See Component::RestLateUpdate.
    void Rest(Component& component);
    void Wake(Component& component);

    void RunUpdate() { Run(_updated, &Component::_updateIndex, &Component::Update, "Update"); }
    void RunLateUpdate() { Run(_lateUpdated, &Component::_lateUpdateIndex, &Component::LateUpdate, "LateUpdate"); }

private:
    /// The components, each with its class's callback where the class lets it be called directly (see ComponentKind):
    /// the pass then reads only what the callback itself reads of the component, and not the line that holds its table
    /// of functions, which most callbacks have no other use for. The callbacks are numbered (0 for none) and kept in a
    /// list of their own beside the components, so that the pass reads ten bytes for each component and not sixteen.
    ///
    /// A resting component stays in its place marked by the lowest bit of its pointer, so that the pass need not read
    /// the component to know, and a removed one leaves that bit alone, which the passes step over in the same way. The
    /// gaps are squeezed out only once they are a good share of the list, since that tells every component behind the
    /// first one its new place, and so touches thousands of them in a crowded frame where a few die.
    struct List {
        std::vector<Component*> components;
        std::vector<uint16_t> calls;
        std::size_t holes = 0;
    };
    using Call = void (*)(Component&);

    int Append(List& list, Component& component, Call call);
    /// The callback's number, given on its first use. 0 once the table is full, and the component is then called as
    /// one that hides its override.
    uint16_t NumberOf(Call call) {
        if (!call) return 0;
        const auto& [recent, number] = _recentCalls[reinterpret_cast<std::uintptr_t>(call) / 16 % _recentCalls.size()];
        return recent == call ? number : Number(call);
    }
    uint16_t Number(Call call);
    void RunStarts();
    void Run(List& list, int Component::* index, void (Component::*callback)(), std::string_view name);

    std::vector<Ref<Component>> _unstarted;
    List _updated;
    List _lateUpdated;
    /// Of a fixed size, so that a pass may read it without asking where it lies now.
    std::array<Call, 1024> _calls{};
    std::size_t _callCount = 1;
    /// The numbers of the callbacks met lately, by a hash of their address: a component is added at each enabling.
    std::array<std::pair<Call, uint16_t>, 64> _recentCalls{};
};

}  // namespace engine
