// Moving a node among colliders.
#pragma once

#include "engine/physics/physics.h"

namespace framework {

namespace Utils {

/// Casts as far as `direction` is long.
bool IsRayBlocked(base::Vec2 center, base::Vec2 direction, engine::LayerMask layerMask);

}  // namespace Utils

namespace TransformExtension {

/// One frame's move at a velocity, sliding along what blocks it. True only if nothing was in the way.
bool CustomMove(engine::Ref<engine::Node> tr, base::Vec2 direction);

}  // namespace TransformExtension

}  // namespace framework
