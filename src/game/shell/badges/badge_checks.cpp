#include "game/shell/badges/badge_checks.h"

namespace game {

// TODO: the rules, which read the save.
bool BadgeCheck::IsUnlocked() const {
    return true;
}

std::span<const BadgeCheck> AllBadgeChecks() {
    return {};
}

}  // namespace game
