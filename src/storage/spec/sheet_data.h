// Reading one table of the game-data payload. A sheet is a MessagePack map: "struct" lists its columns as
// {"name", "type"}, and then "data" holds its rows as arrays of cells.
//
// A row type shows its fields, in column order, through `static void VisitColumns(auto& row, auto&& visit)`, which
// calls `visit(anything, row.field)` for each. Cells are decoded into a new row, so an absent one keeps its default.
#pragma once

#include <optional>
#include <vector>

#include "base/record.h"
#include "storage/spec/spec_column_map.h"

namespace storage {

inline constexpr std::string_view kSheetColumnsKey = "struct";
inline constexpr std::string_view kSheetRowsKey = "data";

template <class Row>
struct SheetData {
    /// A nil row is none.
    std::vector<std::optional<Row>> Data;
};

/// A stored sheet whose columns have been checked: all of reading that does not depend on the row's C++ type.
/// Throws SpecColumnSchemaException after logging it, or base::JsonError, which names the sheet, row and column.
class SheetReader {
public:
    /// Both arguments must outlive the reader. Without expected columns, the cells are taken as they are stored.
    SheetReader(const base::Json& sheet, const SpecColumnRegistry::Snapshot* expected);

    std::size_t RowCount() const { return _rows.size(); }
    bool IsNilRow(std::size_t row) const { return _rows[row].IsNull(); }

    /// The cell of the expected column `field`; null when the row is too short to have it.
    const base::Json* Cell(std::size_t row, std::size_t field) const;
    /// Leaves the value alone when there is no such cell.
    template <class Value>
    void ReadCell(std::size_t row, std::size_t field, Value& value) const {
        ReadCell(row, field, &value, base::detail::ReadErased<Value, base::Codec<Value>>);
    }
    void ReadCell(std::size_t row, std::size_t field, void* value, void (*read)(const base::Json&, void*)) const;

private:
    void ReadMembers(const base::Json::Object& members);
    SpecColumnMap::SlotMap MatchColumns(const base::Json& storedColumns) const;
    void TakeRows(const base::Json& rows, const std::optional<SpecColumnMap::SlotMap>& slotToField);
    std::string_view SheetName() const;

    const SpecColumnRegistry::Snapshot* _expected;
    std::span<const base::Json> _rows;
    /// Empty when the cells are stored in the order of the fields.
    std::vector<std::size_t> _fieldToSlot;
};

template <class Row>
struct SheetDataFormatter {
    /// A nil sheet is none. The rows of a type that is not registered are read as they are stored.
    static std::optional<SheetData<Row>> Deserialize(const base::Json& stored) {
        if (stored.IsNull()) return std::nullopt;
        const SheetReader reader(stored, SpecColumnRegistry::TryGet(typeid(Row)));
        SheetData<Row> sheet;
        sheet.Data.resize(reader.RowCount());
        for (std::size_t index = 0; index < reader.RowCount(); ++index) {
            if (reader.IsNilRow(index)) continue;
            std::size_t field = 0;
            Row::VisitColumns(sheet.Data[index].emplace(),
                              [&](const auto&, auto& value) { reader.ReadCell(index, field++, value); });
        }
        return sheet;
    }

    /// The game never writes a sheet; the packer uses sheet_writer.h.
    [[noreturn]] static base::Json Serialize(const SheetData<Row>&) {
        throw std::logic_error("SheetData 는 역직렬화 전용임");
    }
};

}  // namespace storage

/// Resolves every SheetData to its formatter, so that a payload can be a record of sheets.
template <class Row>
struct base::Codec<storage::SheetData<Row>> {
    using Formatter = storage::SheetDataFormatter<Row>;

    static Json Write(const storage::SheetData<Row>& sheet, WriteFor) { return Formatter::Serialize(sheet); }
    static void Read(const Json& json, storage::SheetData<Row>& sheet) {
        sheet = Formatter::Deserialize(json).value_or(storage::SheetData<Row>{});
    }
};
