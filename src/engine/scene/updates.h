#pragma once

#include <string_view>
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
    /// A component, with its class's callback where the class lets it be called directly (see ComponentKind): the
    /// pass then reads only what the callback itself reads of the component, and not the line that holds its table of
    /// functions, which most callbacks have no other use for.
    struct Entry {
        Component* component;
        void (*call)(Component&);
    };
    /// A removed component leaves a null, which the passes step over, and a resting one stays in its place marked by
    /// the lowest bit of its pointer, so that the pass need not read the component to know. The nulls are squeezed out
    /// only once they are a good share of the list, since that tells every component behind the first one its new
    /// place, and so touches thousands of them in a crowded frame where a few die.
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;
    };

    void RunStarts();
    void Run(List& list, int Component::* index, void (Component::*callback)(), std::string_view name);

    std::vector<Ref<Component>> _unstarted;
    List _updated;
    List _lateUpdated;
};

}  // namespace engine
