/*
 * Turns a MessagePack payload into typed rows, with an index from key to row position beside each
 * table. The list QS_SPEC_TABLES is expanded to declare the storage, define the accessors and read
 * the sheets, so one entry there serves all three. FromMessagePack reads the sheets and then links
 * shop products to their prices; InitializeRows is a separate step to run afterwards. Copies of a
 * SpecTables share one Storage, so initializing the rows through one copy shows in the others.
 */
#include "game/gamedata/spec_tables.h"

#include <stdexcept>
#include <unordered_map>

#include "base/format.h"
#include "game/gamedata/all_rows.h"
#include "game/gamedata/spec_column_snapshot.h"
#include "storage/spec/sheet_data.h"

namespace game {

/// From a table's keys to the positions of its rows. The text keys view the rows' own texts.
class RowIndex {
public:
    // A key that occurs twice ends at the later row, since the assignment replaces the earlier
    // position.
    void Set(int key, std::size_t position) { _byNumber[key] = position; }
    void Set(std::string_view key, std::size_t position) { _byText[key] = position; }

    std::ptrdiff_t Find(int key) const { return FindIn(_byNumber, key); }
    std::ptrdiff_t Find(std::string_view key) const { return FindIn(_byText, key); }

private:
    // Position 0 is a valid row, so a missing key is reported as -1.
    template <class Key>
    static std::ptrdiff_t FindIn(const std::unordered_map<Key, std::ptrdiff_t>& positions, Key key) {
        const auto found = positions.find(key);
        return found == positions.end() ? -1 : found->second;
    }

    std::unordered_map<int, std::ptrdiff_t> _byNumber;
    // The views stay valid only while the rows neither move nor change their key text. Moving a
    // short string can move its characters too, so the row vector must not grow once keys are
    // entered.
    std::unordered_map<std::string_view, std::ptrdiff_t> _byText;
};

std::ptrdiff_t FindRow(const RowIndex* index, int key) {
    return index ? index->Find(key) : -1;
}

std::ptrdiff_t FindRow(const RowIndex* index, std::string_view key) {
    return index ? index->Find(key) : -1;
}

namespace {

/// Fills the fields that a row's VisitColumns shows it from one stored row, and enters the row's key in the index.
class RowReader {
public:
    // Made anew for each row, so that the count of fields starts at 0 again.
    RowReader(const storage::SheetReader& sheet, std::string_view name, std::size_t row, RowIndex& index)
        : _sheet(sheet), _name(name), _row(row), _index(index) {
        if (sheet.IsNilRow(row)) Refuse("the row");
    }

    // Cells are matched by position: the n-th member that VisitColumns shows takes field n. The
    // order of the visits therefore has to agree with the columns of the sheet.
    template <class Value>
    void operator()(const ColumnInfo&, Value& value) {
        _sheet.ReadCell(_row, _field++, value);
    }

    // An int in the first field is the key of the row. A first field that is neither int nor text
    // goes to the template above and enters no key.
    void operator()(const ColumnInfo&, int& value) {
        _sheet.ReadCell(_row, _field, value);
        if (_field++ == 0) _index.Set(value, _row);
    }

    /// A nil text reads as an empty one, except where it is a key of this or another table.
    void operator()(const ColumnInfo& column, std::string& value) {
        // Read as an optional so that a nil can be told from an empty text.
        std::optional<std::string> text;
        _sheet.ReadCell(_row, _field, text);
        if (!text && (_field == 0 || column.references)) Refuse(column.member);
        if (text) value = std::move(*text);
        // Has to follow the move, because the index must view the string in the row and not the
        // local one.
        if (_field++ == 0) _index.Set(value, _row);
    }

private:
    [[noreturn]] void Refuse(std::string_view what) const {
        // Rows are reported counting from 1, so index 0 appears as row 1.
        throw std::runtime_error(base::Format("sheet '{0}', row {1}: {2} is nil", _name, _row + 1, what));
    }

    const storage::SheetReader& _sheet;
    std::string_view _name;
    std::size_t _row;
    RowIndex& _index;
    std::size_t _field = 0;
};

template <class Row>
struct LoadedTable {
    std::vector<Row> rows;
    RowIndex index;

    void Read(const base::Json& sheets, std::string_view name) {
        if (sheets[name].IsNull()) return;
        const storage::SheetReader sheet(sheets[name], storage::SpecColumnRegistry::TryGet(typeid(Row)));
        // Creates the rows at their final number before the first is read, which keeps the texts
        // viewed by the index in place.
        rows = std::vector<Row>(sheet.RowCount());
        for (std::size_t row = 0; row < rows.size(); ++row)
            Row::VisitColumns(rows[row], RowReader(sheet, name, row, index));
    }

    template <class... Args>
    void InitializeRows(const Args&... args) {
        for (Row& row : rows) row.Initialize(args...);
    }
};

/// A nil is taken for an empty map, but anything else that is no map is a damaged payload.
const base::Json& RequireMap(const base::Json& value) {
    // Called for its check alone: AsObject throws when the value is no map.
    if (!value.IsNull()) value.AsObject();
    return value;
}

}  // namespace

struct SpecTables::Storage {
// The member has the same name as its row type, hence the qualified game::Row for the type.
#define QS_TABLE(Key, Row) LoadedTable<game::Row> Row;
    QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE
};

#define QS_TABLE(Key, Row)                                \
    SpecData<Key, game::Row> SpecTables::Row() const {    \
        return {_storage->Row.rows, _storage->Row.index}; \
    }
QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE

SpecTables::SpecTables() : _storage(std::make_shared<Storage>()) {}

SpecTables SpecTables::FromMessagePack(std::span<const std::uint8_t> payload) {
    // Must come before the sheets are read, because LoadedTable::Read looks up the columns of its
    // row type in the registry.
    SpecColumnSnapshot::EnsureRegistered();
    const base::Json record = base::Json::FromMessagePack(payload);
    const base::Json& sheets = RequireMap(RequireMap(record)[kSheetsKey]);

    SpecTables tables;
    Storage& storage = *tables._storage;
// The row type's name is also the sheet's name: TItem is read from the sheet "TItem".
#define QS_TABLE(Key, Row) storage.Row.Read(sheets, #Row);
    QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE

    const auto prices = tables.ServerPriceTemplate();
    // Done after all sheets are read, so the price rows exist wherever they stand in the list. The
    // products then point into the same Storage.
    for (auto& product : storage.ServerShop.rows) product.ProductIdToData = prices.Get(product.ProductId);
    for (auto& product : storage.TShop.rows) product.ProductIdToData = prices.Get(product.ProductId);
    return tables;
}

// The order matters. TItem goes first because the chests are handed the item table. TTowerAbility
// gets the TTowerLevelUp rows before those are initialized, so it can count only on their stored
// columns.
void SpecTables::InitializeRows() {
    _storage->TItem.InitializeRows();
    _storage->TChest.InitializeRows(TItem());
    _storage->TSelectChest.InitializeRows(TItem());
    _storage->TEnemy.InitializeRows();
    _storage->TTower.InitializeRows();
    _storage->TTowerAbility.InitializeRows(TTowerLevelUp().All());
    _storage->TTowerLevelUp.InitializeRows();
    _storage->TEnemyMovePattern.InitializeRows();
}

}  // namespace game
