#include "storage/spec/shipped_database.h"

#include <array>
#include <fstream>

#include "base/log.h"
#include "platform/platform.h"

namespace storage {
namespace {

namespace fs = std::filesystem;
using platform::Platform;

using Salt = std::array<char, 16>;

/// An encrypted database opens with a random salt, which tells one packing of the content from the next.
std::optional<Salt> ReadSalt(const fs::path& database) {
    Salt salt{};
    if (!std::ifstream(database, std::ios::binary).read(salt.data(), salt.size())) return std::nullopt;
    return salt;
}

fs::path ShippedPath(std::string_view fileName) {
    return Platform::Current().ContentPath() / fileName;
}

}  // namespace

DocDbStreamingLoader& DocDbStreamingLoader::Instance() {
    return Platform::Current().Service<DocDbStreamingLoader>();
}

std::optional<Collection<DBSpecInfo>> DocDbStreamingLoader::GetSpecCollection(std::string_view password) {
    return CollectionOf<DBSpecInfo>(EnsureDb(password), DBSpecInfoConst::CollectionSpecName);
}

std::optional<Collection<DBSpecBinary>> DocDbStreamingLoader::GetSpecBinaryCollection(std::string_view password) {
    return CollectionOf<DBSpecBinary>(EnsureDb(password), DBSpecInfoConst::CollectionSpecBinaryName);
}

std::optional<Collection<DBSpecGameMsgPackInfo>> DocDbStreamingLoader::GetSpecMsgPackCollection(
    std::string_view password) {
    return CollectionOf<DBSpecGameMsgPackInfo>(EnsureDb(password), DBSpecInfoConst::CollectionSpecGameMsgPackName);
}

std::optional<Collection<DBSpecGameMsgPackBinary>> DocDbStreamingLoader::GetSpecMsgPackBinaryCollection(
    std::string_view password) {
    return CollectionOf<DBSpecGameMsgPackBinary>(EnsureDb(password),
                                                 DBSpecInfoConst::CollectionSpecGameMsgPackBinaryName);
}

std::optional<Collection<DBLevelDataInfo>> DocDbStreamingLoader::GetLevelDataCollection(std::string_view password) {
    return CollectionOf<DBLevelDataInfo>(EnsureDb(password), DBSpecInfoConst::CollectionLevelName);
}

std::optional<Collection<DBLevelDataBinary>> DocDbStreamingLoader::GetLevelDataBinaryCollection(
    std::string_view password) {
    return CollectionOf<DBLevelDataBinary>(EnsureDb(password), DBSpecInfoConst::CollectionLevelBinaryName);
}

DocumentDatabase* DocDbStreamingLoader::EnsureDb(std::string_view password) {
    if (!_db) DocDbLoadReadOnly(DBSpecInfoConst::DBSpecFileName, password);
    return _db ? &*_db : nullptr;
}

void DocDbStreamingLoader::DocDbLoadReadOnly(std::string_view fileName, std::string_view password) {
    const fs::path copy = Platform::Current().DataPath() / DBSpecInfoConst::DBStreamingCopySubDir / fileName;
    if (NeedsCopy(fileName, copy) && !TryRefreshCopy(fileName, copy)) return;
    try {
        _db.emplace(copy, password, DocumentDatabase::Mode::ReadOnly);
    } catch (const DatabaseError& error) {
        const std::string message = std::string("SQLCipher 열기 실패: ") + error.what();
        if (_isCopyFresh) return base::LogError(message);
        // A copy from an earlier run may have been damaged since, so it is made again, once.
        base::LogWarning(message);
        if (TryRefreshCopy(fileName, copy)) DocDbLoadReadOnly(fileName, password);
    }
}

bool DocDbStreamingLoader::TryRefreshCopy(std::string_view fileName, const fs::path& dbPath) {
    if (!TryCopyStreamingAssetTo(fileName, dbPath)) return false;
    MarkCopied(fileName);
    _isCopyFresh = true;
    return true;
}

std::string DocDbStreamingLoader::GetCopiedVersionKey(std::string_view fileName) {
    return std::string(CopiedVersionKeyPrefix).append(fileName);
}

bool DocDbStreamingLoader::NeedsCopy(std::string_view fileName, const fs::path& dbPath) {
    if (!platform::FileExists(dbPath)) return true;
    if (platform::Prefs().GetString(GetCopiedVersionKey(fileName)) != Platform::Current().AppVersion()) return true;
    // Content is packed again without a new app version, and the copy must not hide that.
    const std::optional<Salt> shipped = ReadSalt(ShippedPath(fileName));
    return shipped && shipped != ReadSalt(dbPath);
}

void DocDbStreamingLoader::MarkCopied(std::string_view fileName) {
    platform::Prefs().SetString(GetCopiedVersionKey(fileName), Platform::Current().AppVersion());
}

bool DocDbStreamingLoader::TryCopyStreamingAssetTo(std::string_view streamingFileName, const fs::path& destPath) {
    std::optional<base::Bytes> shipped;
    try {
        shipped = platform::ReadFile(ShippedPath(streamingFileName));
        platform::WriteFile(destPath, *shipped);
        return true;
    } catch (const platform::FileError& error) {
        base::LogError(std::string(shipped ? "파일 복사 실패: " : "ReadFile 실패: ") + error.what());
        return false;
    }
}

}  // namespace storage
