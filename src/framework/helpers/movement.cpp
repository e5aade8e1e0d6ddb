/*
 * Moves a node by one frame's step, testing the way with a ray first if its collider is enabled.
 * Without an enabled collider the node moves unhindered.
 */
#include "framework/helpers/movement.h"

namespace framework {

using base::Vec2;

bool Utils::IsRayBlocked(Vec2 center, Vec2 direction, engine::LayerMask layerMask) {
    return static_cast<bool>(engine::Physics::Raycast(center, direction, base::Length(direction), layerMask));
}

bool TransformExtension::CustomMove(engine::Ref<engine::Node> tr, Vec2 direction) {
    const auto collider = tr->GetComponent<engine::Collider>();
    const bool isSolid = collider && collider->IsEnabled();
    const auto tryMove = [&](Vec2 step) {
        if (isSolid && Utils::IsRayBlocked(tr->Position() + base::kUp, step, engine::LayerMask::All())) return false;
        tr->Translate(step);
        return true;
    };

    const Vec2 step = direction * engine::Time::DeltaTime();
    if (tryMove(step)) return true;
    // Tries the x part alone, and y only when x is blocked too. The result stays false even if one
    // of them moved the node.
    if (!tryMove({step.x, 0})) tryMove({0, step.y});
    return false;
}

}  // namespace framework
