#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A place on a canvas for things of the world: sprites, skeletons, particles. What is below it is measured in world
/// units from its node, and comes out at the size it has on the battlefield, times `zoom`.
class Figure final : public Component {
public:
    void Bind(Binder& binder) override;
};

}  // namespace engine
