#pragma once

#include "engine/render/bitmap.h"

#include <string>

namespace tools {

/// Many labelled pictures in a grid, to be judged at a glance. Pictures larger than a cell are scaled down.
class ContactSheet {
public:
    ContactSheet(int cellWidth, int cellHeight) : _cellWidth(cellWidth), _cellHeight(cellHeight) {}

    void Add(const engine::Bitmap& picture, std::string label);
    int Count() const { return static_cast<int>(_cells.size()); }
    void Save(const std::filesystem::path& png) const;

private:
    struct Cell {
        engine::Bitmap picture;
        std::string label;
    };

    int _cellWidth;
    int _cellHeight;
    std::vector<Cell> _cells;
};

}  // namespace tools
