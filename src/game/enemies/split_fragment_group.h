#pragma once

#include <optional>
#include <utility>

#include "game/prelude.h"

namespace game {

enum class ePopupType;

/// Counts the living fragments of one elite, and holds back the card that it earned until the last of them is dead.
class SplitFragmentGroup {
public:
    explicit SplitFragmentGroup(ePopupType pendingPopup) : PendingPopup(pendingPopup) {}

    void RegisterNewFragments(int count) { _remainingFragments += count; }
    /// True for the last one, once.
    bool NotifyFragmentDied() { return --_remainingFragments <= 0 && !std::exchange(_popupRequested, true); }

    const ePopupType PendingPopup;

private:
    int _remainingFragments = 0;
    bool _popupRequested = false;
};

namespace EnemySplitHelper {

/// Above the dome and between the screen's sides.
bool IsValidPos(Vec2 position);
/// The position itself, or the nearest valid one a whole number of steps to its right or left.
std::optional<Vec2> TryFindValidSpawnPos(Vec2 basePos, float searchStep);

}  // namespace EnemySplitHelper

}  // namespace game
