// The packer's side of sheet_data.h: rows to a sheet, and sheets to the game-data payload.
#pragma once

#include "base/record.h"
#include "storage/spec/spec_column_map.h"

namespace storage {

/// A row's cells, in column order.
template <class Row>
base::Json WriteRow(const Row& row) {
    base::Json cells = base::Json::Array{};
    Row::VisitColumns(row, [&](const auto&, const auto& value) { cells.Add(base::ToJson(value)); });
    return cells;
}

/// Each of `rows` is an array of cells, with enumerations as numbers.
base::Json WriteSheet(const SpecColumnRegistry::Snapshot& columns, base::Json::Array rows);

/// The record of sheets as MessagePack in a size-prefixed LZ4 block.
base::Bytes WritePayload(const base::Json& sheets);

}  // namespace storage
