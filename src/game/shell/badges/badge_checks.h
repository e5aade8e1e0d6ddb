// The rules that turn the player's save into badges, one for each group.
#pragma once

#include <optional>
#include <span>

#include "game/shell/badges/red_dot_flag.h"

namespace game {

enum class eContent;

struct BadgeCheck {
    /// What becomes of the group's badges while its content is locked.
    enum class WhenLocked { Leave, Clear };

    eRedDotFlag flag;
    /// Sets every badge of the group; all to false unless `isUnlocked`.
    void (*run)(bool isUnlocked);
    std::optional<eContent> gate = std::nullopt;
    WhenLocked whenLocked = WhenLocked::Clear;

    bool IsUnlocked() const;
};

/// In the order in which a pass runs them.
std::span<const BadgeCheck> AllBadgeChecks();

}  // namespace game
