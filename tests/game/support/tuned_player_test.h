#pragma once

#include <gmock/gmock.h>

#include "game/gamedata/option_id.h"
#include "game/support/player_test.h"
#include "storage/spec/sheet_writer.h"
#include "support/log_capture.h"

namespace support {

/// A player whose tables a test can replace with a few rows of its own, so that it does not depend on the balance.
class TunedPlayerTest : public PlayerTest {
protected:
    /// Takes effect with ApplyTables.
    template <class Row>
    void SetRows(const std::vector<Row>& rows) {
        base::Json::Array cells;
        for (const Row& row : rows) cells.push_back(storage::WriteRow(row));
        SetSheet(base::TypeName<Row>(), std::move(cells));
    }
    /// Keeps the table's rows; a new row wins over an old one with its key.
    template <class Key, class Row>
    void AddRows(const game::SpecData<Key, Row>& table, std::vector<Row> rows) {
        rows.insert(rows.begin(), table.All().begin(), table.All().end());
        SetRows(rows);
    }
    void SetOptions(const std::map<game::eOption, double>& options);
    /// Starts a new player on the changed tables.
    void ApplyTables();

    /// Makes the amount of a currency exactly this.
    static void Hold(game::eItem currency, int64_t amount) { Give(currency, amount - Held(currency)); }
    static std::vector<game::ItemAmount> Contents(const game::RewardBundle& bundle);

    LogCapture _log;

private:
    void SetSheet(std::string_view name, base::Json::Array cells);

    base::Json::Object _changedSheets;
};

}  // namespace support
