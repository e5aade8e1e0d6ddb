/*
 * Swaps chosen sheets of the shipped tables for a test's own rows. Changes collect in
 * _changedSheets until ApplyTables lays them over the shipped payload and starts a new player.
 */
#include "game/support/tuned_player_test.h"

#include "game/gamedata/rows/option_rows.h"
#include "game/gamedata/spec_column_snapshot.h"
#include "game/gamedata/spec_databases.h"
#include "game/save/local_data_manager.h"
#include "storage/lz4_size_prefixed_block.h"

namespace support {

using namespace game;

void TunedPlayerTest::SetSheet(std::string_view name, base::Json::Array cells) {
    // Column names and types come from the snapshot, so the name must be that of a known sheet.
    const SpecSheet& sheet = *SpecColumnSnapshot::Find(name);
    _changedSheets.emplace_back(
        name, storage::WriteSheet({std::string(name), sheet.ColumnNames, sheet.ColumnTypes}, std::move(cells)));
}

void TunedPlayerTest::SetOptions(const std::map<eOption, double>& options) {
    // Starts from the loaded rows, not from pending changes, and each option given must already
    // have a row.
    const auto shipped = Facade::Spec()->TOption().All();
    std::vector<TOption> rows(shipped.begin(), shipped.end());
    for (const auto& [option, value] : options)
        std::ranges::find(rows, base::EnumName(option), &TOption::key)->value = value;
    SetRows(rows);
}

void TunedPlayerTest::ApplyTables() {
    const base::Bytes shipped = SpecDataResourceLoader::Spec().GetSpecGame().value();
    base::Json sheets = base::Json::FromMessagePack(storage::LZ4SizePrefixedBlock::Decompress(shipped))["sheets"];
    for (const auto& [name, sheet] : _changedSheets) sheets.Set(name, sheet);

    StopPlayer();
    // Logging out keeps StartPlayer from picking up the previous player.
    LocalDataManager::LogoutUserData();
    ASSERT_TRUE(Facade::Spec()->Load(storage::WritePayload(base::Json::Object{{"sheets", sheets}}), 1));
    Facade::Spec()->InitSpecData();
    ASSERT_TRUE(StartPlayer());
}

std::vector<ItemAmount> TunedPlayerTest::Contents(const RewardBundle& bundle) {
    std::vector<ItemAmount> contents;
    for (const RewardData& reward : bundle.rewards) contents.push_back({reward.Type(), reward.Amount()});
    return contents;
}

}  // namespace support
