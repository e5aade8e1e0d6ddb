#include "storage/spec/sheet_writer.h"

#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/sheet_data.h"

namespace storage {

base::Json WriteSheet(const SpecColumnRegistry::Snapshot& columns, base::Json::Array rows) {
    base::Json columnList = base::Json::Array{};
    for (std::size_t i = 0; i < columns.ColumnNames.size(); ++i) {
        columnList.Add(base::Json::Object{{"name", columns.ColumnNames[i]}, {"type", columns.ColumnTypes.at(i)}});
    }
    base::Json sheet;
    sheet.Set(kSheetColumnsKey, std::move(columnList));
    sheet.Set(kSheetRowsKey, std::move(rows));
    return sheet;
}

base::Bytes WritePayload(const base::Json& sheets) {
    return LZ4SizePrefixedBlock::Compress(sheets.ToMessagePack());
}

}  // namespace storage
