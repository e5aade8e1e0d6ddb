/*
 * Reads a packed content database into memory and finds the store products in its game data.
 * `Load` copies the blocks of game data and language as they are, still compressed, but decodes
 * the text of each level. `ShopProducts` works later on the loaded game data block, which it
 * decompresses and parses anew at each call.
 */
#include "local_server/served_content.h"

#include <algorithm>

#include "base/strings.h"
#include "storage/document_database.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/sheet_data.h"
#include "storage/spec/spec_records.h"

namespace local_server {
namespace {

using namespace storage;
using namespace storage::DBSpecInfoConst;

constexpr std::string_view kSheetsKey = "sheets";
constexpr std::string_view kShopSheet = "TShop";

// Gives the number of columns when the name is absent. For a row no wider than the header, the
// checked `at` in `ShopProducts` then throws instead of reading a wrong cell.
size_t ColumnOf(const base::Json& sheet, std::string_view name) {
    const base::Json::Array& columns = sheet[kSheetColumnsKey].AsArray();
    const auto isWanted = [&](const base::Json& column) { return column["name"].ToString() == name; };
    return std::find_if(columns.begin(), columns.end(), isWanted) - columns.begin();
}

}  // namespace

ServedContent ServedContent::Load(const std::filesystem::path& packedFolder, std::string_view password,
                                  int versionOffset) {
    DocumentDatabase database(packedFolder / DBSpecFileName, password, DocumentDatabase::Mode::ReadOnly);
    // The sum is made in 64 bits and then clamped, so it cannot overflow an int. Version 5 with an
    // offset of 3 gives 8, and with -10 it gives 1. The lower bound keeps a loaded version apart
    // from the 0 of a payload that was not loaded.
    const auto offset = [versionOffset](std::int64_t version) {
        return static_cast<int>(std::clamp<std::int64_t>(version + versionOffset, 1, std::numeric_limits<int>::max()));
    };

    ServedContent content;
    // If there are several records, the last one wins, here and in the loops below that fill a
    // payload.
    for (const auto& info : Collection<DBSpecGameMsgPackInfo>(database, CollectionSpecGameMsgPackName).FindAll()) {
        content.GameData.Version = offset(info.Version);
    }
    for (auto& binary : Collection<DBSpecGameMsgPackBinary>(database, CollectionSpecGameMsgPackBinaryName).FindAll()) {
        content.GameData.Block = std::move(binary.BinaryData);
    }

    // The collections of specs are told apart by type; only the language is taken from them.
    const auto isLanguage = [](const auto& record) { return record.Type == SpecType::Language; };
    for (const auto& info : Collection<DBSpecInfo>(database, CollectionSpecName).Find(isLanguage)) {
        content.Language.Version = offset(info.Version);
    }
    for (auto& binary : Collection<DBSpecBinary>(database, CollectionSpecBinaryName).Find(isLanguage)) {
        content.Language.Block = std::move(binary.BinaryData);
    }

    const Collection<DBLevelDataBinary> texts(database, CollectionLevelBinaryName);
    for (const auto& info : Collection<DBLevelDataInfo>(database, CollectionLevelName).FindAll()) {
        const auto number = base::ParseInt(info.LevelId);
        const auto text = texts.FindById(info.Id());
        // A level needs both a numeric id and a text stored under the same record id. One that
        // lacks either is left out, and the rest still load.
        if (!number || !text) continue;
        // A text block that cannot be decoded leaves the level in the list with an empty text.
        content.Levels[info.Group][*number] = {offset(info.PatchCount), TextOfBlock(text->BinaryData).value_or("")};
    }
    return content;
}

std::map<std::string, std::string> ServedContent::ShopProducts() const {
    std::map<std::string, std::string> products;
    const base::Json payload = base::Json::FromMessagePack(LZ4SizePrefixedBlock::Decompress(GameData.Block));
    const base::Json& shop = payload[kSheetsKey][kShopSheet];
    // Columns are found by name, so their order in the sheet may change.
    const size_t id = ColumnOf(shop, "Id");
    const size_t productId = ColumnOf(shop, "ProductId");
    for (const base::Json& row : shop[kSheetRowsKey].AsArray()) {
        // If an id occurs twice, the later row wins.
        products[row.AsArray().at(id).ToString()] = row.AsArray().at(productId).ToString();
    }
    return products;
}

}  // namespace local_server
