// One loaded table: its rows in payload order, and a dictionary by the first column. It only views the rows, which live
// until the process ends, so a `const Row*` may be kept for ever, also across a reload.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace game {

class RowIndex;

/// The position of the last row with the key, or -1.
std::ptrdiff_t FindRow(const RowIndex* index, int key);
std::ptrdiff_t FindRow(const RowIndex* index, std::string_view key);

template <class Key, class Row>
class SpecData {
public:
    SpecData() = default;
    SpecData(std::span<const Row> rows, const RowIndex& index) : _all(rows), _byId(&index) {}

    /// Rows with equal keys are all here.
    std::span<const Row> All() const { return _all; }

    /// The last row with the key, or null.
    const Row* Get(Key key) const {
        const std::ptrdiff_t position = FindRow(_byId, key);
        return position < 0 ? nullptr : &_all[position];
    }
    const Row* operator[](Key key) const { return Get(key); }

private:
    std::span<const Row> _all;
    const RowIndex* _byId = nullptr;
};

}  // namespace game
