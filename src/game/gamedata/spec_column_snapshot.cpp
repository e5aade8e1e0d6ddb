/*
 * Derives a description of the tables' columns from the row classes, so that it follows their
 * column lists. Sheets() builds it once by letting each row class show its columns to a
 * SheetBuilder, which maps the C++ type of a column to a SpecColumn. Find() searches the result,
 * and EnsureRegistered() passes it to the storage side by row type.
 */
#include "game/gamedata/spec_column_snapshot.h"

#include <algorithm>

#include "game/gamedata/all_rows.h"
#include "game/gamedata/table_list.h"
#include "storage/spec/spec_column_map.h"

namespace game {
namespace {

using Kind = SpecColumn::Kind;

template <class T>
SpecColumn ColumnOfType() {
    if constexpr (std::same_as<T, int>)
        return {.kind = Kind::Int};
    else if constexpr (std::same_as<T, std::int64_t>)
        return {.kind = Kind::Long};
    else if constexpr (std::same_as<T, float>)
        return {.kind = Kind::Float};
    else if constexpr (std::same_as<T, double>)
        return {.kind = Kind::Double};
    else if constexpr (std::same_as<T, bool>)
        return {.kind = Kind::Bool};
    else if constexpr (std::same_as<T, std::string>)
        return {.kind = Kind::String};
    else if constexpr (base::NamedEnum<T>)
        return {.kind = Kind::Enum, .enumeration = &EnumTableOf(T{})};
    else {
        // Whatever is left must be a container with a value_type. The element is described first
        // and then marked: std::vector<int> becomes Int with isList and reads "int[]".
        SpecColumn list = ColumnOfType<typename T::value_type>();
        list.isList = true;
        return list;
    }
}

/// Takes down the columns that a row's VisitColumns shows it.
struct SheetBuilder {
    SpecSheet sheet;

    template <class T>
    void operator()(const ColumnInfo& info, const T&) {
        // Only the type T matters, the value is ignored. Add gets a plain function pointer, so its
        // body is not instantiated again for each column type.
        Add(info, ColumnOfType<T>);
    }

    void Add(const ColumnInfo& info, SpecColumn (*describe)()) {
        SpecColumn column = describe();
        // The name in the payload wins over the member's name where the two differ.
        column.name = info.storedAs ? info.storedAs : info.member;
        if (info.references) column.references = info.references;
        sheet.ColumnNames.push_back(column.name);
        sheet.ColumnTypes.push_back(column.TypeString());
        sheet.columns.push_back(std::move(column));
    }
};

template <class Row>
SpecSheet Describe(std::string_view name) {
    SheetBuilder builder{{.name = name, .rowType = typeid(Row)}};
    // A default row is enough, because the builder never reads the values.
    const Row row;
    Row::VisitColumns(row, builder);
    return std::move(builder.sheet);
}

}  // namespace

std::string SpecColumn::TypeString() const {
    // Indexed by Kind, so the words must stand in the order of its enumerators.
    constexpr const char* kKeywords[] = {"int", "long", "float", "double", "bool", "string", "enum"};
    std::string text = kKeywords[static_cast<int>(kind)];
    if (isList) text += "[]";
    if (enumeration) text.append(":").append(enumeration->TypeName());
    if (!references.empty()) text += ":" + references;
    return text;
}

namespace SpecColumnSnapshot {

std::span<const SpecSheet> Sheets() {
#define QS_TABLE(Key, Row) Describe<Row>(#Row),
    // Built on the first call and kept until the process ends, so the span and the pointers from
    // Find stay valid.
    static const SpecSheet kSheets[] = {QS_SPEC_TABLES(QS_TABLE)};
#undef QS_TABLE
    return kSheets;
}

const SpecSheet* Find(std::string_view name) {
    const auto found = std::ranges::find(Sheets(), name, &SpecSheet::name);
    return found == Sheets().end() ? nullptr : &*found;
}

void EnsureRegistered() {
    for (const SpecSheet& sheet : Sheets()) {
        // A row type that is already registered keeps its entry.
        if (storage::SpecColumnRegistry::TryGet(sheet.rowType)) continue;
        storage::SpecColumnRegistry::Register(sheet.rowType,
                                              {std::string(sheet.name), sheet.ColumnNames, sheet.ColumnTypes});
    }
}

}  // namespace SpecColumnSnapshot
}  // namespace game
