// The read-only database that ships with the game. It is copied to "streaming/specdata" in the data folder and opened
// there, at the first request; it stays open for as long as the platform lives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/document_database.h"
#include "storage/spec/spec_records.h"

namespace storage {

/// Every collection is none while the database cannot be opened; each request tries again.
class DocDbStreamingLoader {
public:
    static constexpr std::string_view CopiedVersionKeyPrefix = "SpecDbCopiedVersion_";

    /// The current platform's.
    static DocDbStreamingLoader& Instance();

    std::optional<Collection<DBSpecInfo>> GetSpecCollection(std::string_view password);
    std::optional<Collection<DBSpecBinary>> GetSpecBinaryCollection(std::string_view password);
    std::optional<Collection<DBSpecGameMsgPackInfo>> GetSpecMsgPackCollection(std::string_view password);
    std::optional<Collection<DBSpecGameMsgPackBinary>> GetSpecMsgPackBinaryCollection(std::string_view password);
    std::optional<Collection<DBLevelDataInfo>> GetLevelDataCollection(std::string_view password);
    std::optional<Collection<DBLevelDataBinary>> GetLevelDataBinaryCollection(std::string_view password);

private:
    static std::string GetCopiedVersionKey(std::string_view fileName);
    static bool NeedsCopy(std::string_view fileName, const std::filesystem::path& dbPath);
    static void MarkCopied(std::string_view fileName);
    static bool TryCopyStreamingAssetTo(std::string_view streamingFileName, const std::filesystem::path& destPath);

    DocumentDatabase* EnsureDb(std::string_view password);
    void DocDbLoadReadOnly(std::string_view fileName, std::string_view password);
    bool TryRefreshCopy(std::string_view fileName, const std::filesystem::path& dbPath);

    std::optional<DocumentDatabase> _db;
    bool _isCopyFresh = false;
};

}  // namespace storage
