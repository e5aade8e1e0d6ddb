// From the text of a cell to the value that the payload stores.
#pragma once

#include "base/json.h"
#include "game/gamedata/spec_column_snapshot.h"
#include "pack/data/csv.h"

namespace pack {

/// An empty cell is 0, false, an empty text or list, or the enumeration's "none", which is not always 0.
/// Throws ContentError.
base::Json ParseCell(const game::SpecColumn& column, const CsvFile& file, const CsvFile::Row& row);

}  // namespace pack
