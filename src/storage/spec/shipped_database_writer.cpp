#include "storage/spec/shipped_database_writer.h"

#include "platform/files.h"
#include "storage/document_database.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/spec_records.h"

namespace storage {
namespace {

using namespace DBSpecInfoConst;

int Checked(int version) {
    if (version < 1) throw std::invalid_argument("A shipped version must be at least 1.");
    return version;
}

void WriteGame(DocumentDatabase& database, const ShippedContent& content) {
    Collection<DBSpecGameMsgPackInfo>(database, CollectionSpecGameMsgPackName)
        .Insert({content.environment, content.platform, Checked(content.gameVersion)});
    Collection<DBSpecGameMsgPackBinary>(database, CollectionSpecGameMsgPackBinaryName)
        .Insert({content.environment, content.platform, content.gamePayload});
}

void WriteTexts(DocumentDatabase& database, const ShippedContent& content) {
    const Collection<DBSpecInfo> infos(database, CollectionSpecName);
    const Collection<DBSpecBinary> binaries(database, CollectionSpecBinaryName);
    for (const auto& [type, version, text] : content.texts) {
        infos.Insert({.Environment = content.environment, .Type = type, .Version = Checked(version)});
        binaries.Insert({.Environment = content.environment,
                         .Type = type,
                         .BinaryData = LZ4SizePrefixedBlock::CompressFromUtf8String(text)});
    }
}

void WriteLevels(DocumentDatabase& database, const ShippedContent& content) {
    const Collection<DBLevelDataInfo> infos(database, CollectionLevelName);
    const Collection<DBLevelDataBinary> binaries(database, CollectionLevelBinaryName);
    for (const auto& [group, levelId, patchCount, text] : content.levels) {
        const DBLevelKey key{content.environment, group, levelId};
        infos.Upsert(key.Id(), {key, Checked(patchCount)});
        binaries.Upsert(key.Id(), {key, LZ4SizePrefixedBlock::CompressFromUtf8String(text)});
    }
}

void Build(const std::filesystem::path& file, std::string_view password, const ShippedContent& content) {
    DocumentDatabase database(file, password, DocumentDatabase::Mode::Build);
    database.BeginTrans();
    WriteGame(database, content);
    WriteTexts(database, content);
    WriteLevels(database, content);
    database.Commit();
}

}  // namespace

void WriteShippedDatabase(const std::filesystem::path& file, std::string_view password, const ShippedContent& content) {
    const std::filesystem::path unfinished = file.string() + ".new";
    platform::WriteFile(unfinished, {}, platform::FileAccess::Everyone);
    Build(unfinished, password, content);
    platform::CommitFile(unfinished, file);
}

}  // namespace storage
