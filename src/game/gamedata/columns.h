// How a row class declares its columns. The one list gives the row its fields and tells the sheet reader and the packer
// their names, types and order:
//
//     struct TOption {
//         QS_COLUMNS(
//             (std::string, key)
//             (double, value)
//         );
//     };
//
// The first column is the table's key. A column may go on to set members of ColumnInfo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ColumnInfo {
    const char* member;
    /// The column's name in the payload, where that is not the member's.
    const char* storedAs = nullptr;
    /// The table whose key this text column holds.
    const char* references = nullptr;
};

}  // namespace game

#define QS_COLUMNS(list)                                  \
    QS_COLUMNS_WALK(QS_COLUMN_FIELD_A list)               \
    template <class Row, class Visitor>                   \
    static void VisitColumns(Row& row, Visitor&& visit) { \
        QS_COLUMNS_WALK(QS_COLUMN_VISIT_A list)           \
    }                                                     \
    static_assert(true)

// Each step expands one column and leaves the other step's name in front of the next; the last name is glued to _END.
#define QS_COLUMNS_WALK(...) QS_COLUMNS_FINISH(__VA_ARGS__)
#define QS_COLUMNS_FINISH(...) __VA_ARGS__##_END

#define QS_COLUMN_FIELD(Type, name, ...) Type name{};
#define QS_COLUMN_FIELD_A(...) QS_COLUMN_FIELD(__VA_ARGS__) QS_COLUMN_FIELD_B
#define QS_COLUMN_FIELD_B(...) QS_COLUMN_FIELD(__VA_ARGS__) QS_COLUMN_FIELD_A
#define QS_COLUMN_FIELD_A_END
#define QS_COLUMN_FIELD_B_END

#define QS_COLUMN_VISIT(Type, name, ...) visit(::game::ColumnInfo{.member = #name, __VA_ARGS__}, row.name);
#define QS_COLUMN_VISIT_A(...) QS_COLUMN_VISIT(__VA_ARGS__) QS_COLUMN_VISIT_B
#define QS_COLUMN_VISIT_B(...) QS_COLUMN_VISIT(__VA_ARGS__) QS_COLUMN_VISIT_A
#define QS_COLUMN_VISIT_A_END
#define QS_COLUMN_VISIT_B_END
