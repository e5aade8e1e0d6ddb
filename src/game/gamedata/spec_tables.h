// The eighty tables of one payload. SpecDataManager is the game's set; the packer checks another before it ships it.
// This header only names the rows. Include the header of the ones that you read, from game/gamedata/rows/.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "game/gamedata/spec_data.h"
#include "game/gamedata/table_list.h"

namespace game {

class SpecTables {
public:
    /// All tables empty.
    SpecTables();

    /// Reads an unpacked payload. A fault throws an error that names the sheet.
    static SpecTables FromMessagePack(std::span<const std::uint8_t> payload);

    /// Builds the rows' derived members. A second run over the same rows throws.
    void InitializeRows();

    // One function for each table, named like its row.
#define QS_TABLE(Key, Row) SpecData<Key, game::Row> Row() const;
    QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE

private:
    struct Storage;

    std::shared_ptr<Storage> _storage;
};

}  // namespace game
