// Matching a sheet's stored columns to a row type's. A payload from a newer or older schema still loads as long as
// nothing would shift silently: columns are matched by name, extra ones are dropped, any other difference is fatal.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/json.h"

namespace storage {

class SpecColumnSchemaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The columns that each row type expects. The game's tables register here before the first load.
class SpecColumnRegistry {
public:
    struct Snapshot {
        std::string SheetName;
        std::vector<std::string> ColumnNames;
        /// One for each name: "int", "string[]", "enum:eItem", "enum[]:eStat", "string:TShop", ...
        std::vector<std::string> ColumnTypes;
    };

    template <class Row>
    static void Register(std::string sheetName, std::vector<std::string> columnNames,
                         std::vector<std::string> columnTypes) {
        Register(typeid(Row), {std::move(sheetName), std::move(columnNames), std::move(columnTypes)});
    }
    /// Replaces the type's entry, unless that has the same columns.
    static void Register(std::type_index rowType, Snapshot columns);
    /// Null for a type that is not registered.
    static const Snapshot* TryGet(std::type_index rowType);
    static void Clear();
};

struct SpecColumnDiagnostics {
    int UnknownColumnCount = 0;
    int MismatchedTypeCount = 0;
    int MissingFieldCount = 0;
    int DuplicateColumnCount = 0;
    bool ColumnListUnavailable = false;
    /// All findings in one line; empty when there are none.
    std::string Detail;

    bool IsFatal() const;
    bool HasProblem() const { return IsFatal() || UnknownColumnCount > 0; }
};

class SpecColumnMap {
public:
    /// For each stored column, the field that it fills, or NoField.
    using SlotMap = std::vector<int>;
    static constexpr int NoField = -1;

    /// `storedColumns` is a sheet's "struct" value; a null gives no map.
    static std::optional<SlotMap> Build(const base::Json& storedColumns, const SpecColumnRegistry::Snapshot& expected,
                                        SpecColumnDiagnostics& diagnostics);
    static bool IsIdentity(std::span<const int> slotToField, std::size_t generatedFieldCount);
    /// Letter for letter, except for the case of the keywords "enum" and "DateTime".
    static bool IsSameType(std::string_view generatedType, std::string_view payloadType);
};

}  // namespace storage
