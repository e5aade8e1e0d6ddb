// Any bytes read as a sheet, or fail with one of the reader's two errors.
#include "base/log.h"
#include "storage/spec/sheet_data.h"

namespace {

// The values leave gaps, so input can hold numbers that name no member.
QS_ENUM(eOre, IRON = 1, GOLD = 5);

// Covers a number, a text, a list of enum values and a fraction.
struct Mine {
    int id = 0;
    std::string name;
    std::vector<eOre> ores;
    float rate = 0;

    static void VisitColumns(Mine& row, auto&& visit) {
        visit("id", row.id);
        visit("name", row.name);
        visit("ores", row.ores);
        visit("rate", row.rate);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Silences the log for this one input.
    const base::ScopedLogSink quiet([](base::LogLevel, std::string_view) {});
    // The columns must be registered before Deserialize; their names match those in VisitColumns.
    storage::SpecColumnRegistry::Register<Mine>("TMine", {"id", "name", "ores", "rate"},
                                                {"int", "string", "enum[]:eOre", "float"});
    try {
        storage::SheetDataFormatter<Mine>::Deserialize(base::Json::FromMessagePack({data, size}));
    } catch (const base::JsonError&) {
    } catch (const storage::SpecColumnSchemaException&) {
    }
    return 0;
}
