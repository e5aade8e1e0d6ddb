// How a tower with several shots spreads them: over different enemies, and failing that over the screen.
#pragma once

#include <span>
#include <vector>

#include "game/prelude.h"

namespace game {

class Acter;
class Enemy;

/// The enemies that one attack has aimed at so far.
class GroupTargetSelector {
public:
    const std::vector<Ref<Enemy>>& Targets() const { return _targets; }
    void Reset() { _targets.clear(); }
    void Record(Ref<Enemy> enemy);
    /// A new target if there is one in range, else a repeat. Records it.
    Ref<Enemy> AcquireDistinct(Ref<Acter> acter, bool onlyOnScreen);

private:
    std::vector<Ref<Enemy>> _targets;
};

namespace FallbackSpotPicker {

/// The nearest enemy that is not in the group (which may be null) and keeps its distance from the spots already used.
Ref<Enemy> FindSeparatedTarget(Ref<Acter> acter, const GroupTargetSelector* groupTargets,
                               std::span<const Vec2> placedSpots, float minSeparation, bool onlyOnScreen);
bool IsFarEnough(Vec2 candidate, std::span<const Vec2> placedSpots, float minSepSqr);
/// A random spot in one of the band's columns, by turns in its lower and its upper half.
Vec2 PickSlot(int slotIndex, int slotCount, float padding);
/// The screen above the dome, less the padding.
base::Rect ResolveBand(float padding);

}  // namespace FallbackSpotPicker
}  // namespace game
