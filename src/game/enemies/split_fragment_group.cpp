/*
 * Finds a place for a fragment by stepping sideways from a wanted position, at unchanged height,
 * until one passes IsValidPos.
 */
#include "game/enemies/split_fragment_group.h"

#include <algorithm>

#include "game/enemies/battlefield.h"

namespace game::EnemySplitHelper {

bool IsValidPos(Vec2 position) {
    return position.y > Battlefield::RimY(position.x) && position.x > Battlefield::LeftEdge() &&
           position.x < Battlefield::RightEdge();
}

std::optional<Vec2> TryFindValidSpawnPos(Vec2 basePos, float searchStep) {
    const float width = Battlefield::RightEdge() - Battlefield::LeftEdge();
    // Enough steps to cross the whole field from either edge: a width of 10 and a step of 0.5 give
    // 20. The lower bound keeps the division away from zero.
    const int maxSteps = base::CeilToInt(width / std::max(searchStep, 0.01f));
    for (int steps = 0; steps <= maxSteps; ++steps) {
        for (const Vec2& side : {base::kRight, base::kLeft}) {
            const Vec2 candidate = basePos + side * (static_cast<float>(steps) * searchStep);
            if (IsValidPos(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace game::EnemySplitHelper
