// The columns that this build expects of each table, as data. A payload's sheets are matched against them, and the
// packer reads the tables' sources by them. They come from the row classes' own column lists.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/enum.h"

namespace game {

/// The payload is a map with this one key, under which the sheets stand by their names.
inline constexpr std::string_view kSheetsKey = "sheets";

struct SpecColumn {
    enum class Kind { Int, Long, Float, Double, Bool, String, Enum };

    std::string name;
    Kind kind = Kind::Int;
    bool isList = false;
    const base::EnumTable* enumeration = nullptr;
    /// The table whose key a text column holds, or empty.
    std::string references;

    /// As the payload spells it: "int", "enum[]:eItem", "string:ServerPriceTemplate".
    std::string TypeString() const;
};

struct SpecSheet {
    std::string_view name;
    std::type_index rowType;
    std::vector<SpecColumn> columns;
    std::vector<std::string> ColumnNames;
    std::vector<std::string> ColumnTypes;
};

namespace SpecColumnSnapshot {

/// In the order of the table list.
std::span<const SpecSheet> Sheets();
const SpecSheet* Find(std::string_view name);

/// Hands every table's columns to the sheet reader. Later calls change nothing.
void EnsureRegistered();

}  // namespace SpecColumnSnapshot
}  // namespace game
