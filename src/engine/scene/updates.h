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

    void RunUpdate() { Run(_updated, &Component::_updateIndex, &Component::Update, "Update"); }
    void RunLateUpdate() { Run(_lateUpdated, &Component::_lateUpdateIndex, &Component::LateUpdate, "LateUpdate"); }

private:
    /// A removed component leaves a null until the next pass.
    using List = std::vector<Component*>;

    void RunStarts();
    void Run(List& list, int Component::* index, void (Component::*callback)(), std::string_view name);

    std::vector<Ref<Component>> _unstarted;
    List _updated;
    List _lateUpdated;
};

}  // namespace engine
