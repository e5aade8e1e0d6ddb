// One view of the four skin categories' tables, which differ only in how they store a skin's ability.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/enum.h"

namespace game {

enum class eItem;
enum class eStat;
enum class eTowerType;

QS_ENUM(eSkinCategory, CHARACTER = 1, CORE, WEAPON, DOME);

struct SkinSpec {
    int id = 0;
    std::string_view name;  ///< A text key.
    eTowerType tower{};     ///< The tower that its ability belongs to; NONE for weapons.
};

struct SkinStat {
    eStat stat{};  ///< NONE is an empty slot.
    float value = 0;
};

struct SkinLevelSpec {
    std::vector<SkinStat> stats;      ///< Granted while the skin is owned.
    std::vector<SkinStat> abilities;  ///< Granted while its ability is equipped.
    eItem upgradeItem{};
    int64_t upgradePrice = 0;  ///< Pieces to leave this level; on level 1 also to unlock the skin.
};

namespace SkinTables {

std::vector<SkinSpec> All(eSkinCategory category);
std::optional<SkinSpec> Get(eSkinCategory category, int skinId);
/// Levels count from 1.
std::optional<SkinLevelSpec> GetLevel(eSkinCategory category, int skinId, int level);
int GetMaxLevel(eSkinCategory category, int skinId);

}  // namespace SkinTables
}  // namespace game
