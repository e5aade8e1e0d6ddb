// A grid of which some cells hold a tile, and where those lie in the world.
#pragma once

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/math.h"

namespace framework {

struct TileMap {
    /// The world position of cell (0, 0).
    base::Vec2 origin{0, 0};
    /// None for a map that is on no grid.
    std::optional<base::Vec2> cellSize;
    /// Column and row.
    std::set<std::pair<int, int>> tiles;
};

namespace TileMapExtension {

inline base::Vec2 GetTileSizeInWorldCoords(const TileMap& tilemap) {
    return tilemap.cellSize.value_or(base::Vec2(1, 1));
}

/// Column by column from the left, each from the bottom.
inline std::vector<base::Vec2> GetAllTileWorldPositions(const TileMap& tilemap) {
    std::vector<base::Vec2> positions;
    for (const auto& [column, row] : tilemap.tiles) {
        positions.push_back(tilemap.origin + base::Vec2(column, row) * GetTileSizeInWorldCoords(tilemap));
    }
    return positions;
}

}  // namespace TileMapExtension

}  // namespace framework
