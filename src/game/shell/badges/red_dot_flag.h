// The groups of badges. Code that changes something raises its group's flag, and the group's check runs soon after.
#pragma once

#include <cstdint>

namespace game {

enum class eRedDotFlag : std::uint64_t {
    NONE = 0,
    TOWER = 1 << 0,
    QUEST = 1 << 1,
    TRAIT = 1 << 2,
    USER_LEVEL = 1 << 3,
    CHIP = 1 << 4,
    EQUIPMENT = 1 << 5,
    STAGE_PROGRESS = 1 << 6,
    PATROL = 1 << 7,
    ENERGY = 1 << 8,
    PASS = 1 << 9,
    POST = 1 << 10,
    MONTHLY_REWARD = 1 << 11,
    ATTENDANCE7DAY = 1 << 12,
    LEADERBOARD = 1 << 13,
    ASTRAL_VOW = 1 << 14,
    NEWBIE_PACKAGE = 1 << 15,
    FIRST_PAY = 1 << 16,
    PROFILE = 1 << 17,
    SKIN = 1 << 18,
    SHOP = 1 << 19,
    PRIVILEGE = 1 << 20,
    SHIELD_DUNGEON_DAILY = 1 << 21,
    ALL = ~std::uint64_t{0},
};

constexpr eRedDotFlag operator|(eRedDotFlag a, eRedDotFlag b) {
    return static_cast<eRedDotFlag>(static_cast<std::uint64_t>(a) | static_cast<std::uint64_t>(b));
}

}  // namespace game
