#include "storage/local/local_data.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/strings.h"
#include "platform/files.h"
#include "storage/local/crypto_stream.h"

namespace storage {
namespace {

namespace fs = std::filesystem;

void LogFailure(std::string_view action, const fs::path& file, const std::exception& error) {
    base::LogError(fmt::format("Failed to {} {}: {}", action, file.string(), error.what()));
}

/// The checksum has the last word: its error replaces the serializer's, and discards a value already read.
base::Json ReadVerified(CryptoStream& stream, const ILocalDataSerializer& serializer,
                        const engine::CancellationToken& token) {
    base::Json value;
    std::exception_ptr failure;
    try {
        value = serializer.DeserializeAsync(stream, token).Result();
    } catch (const engine::Cancelled&) {
        throw;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    stream.Dispose();
    if (failure) std::rethrow_exception(failure);
    return value;
}

/// The copy is named after its content, so loading the same damaged file again adds no other.
void KeepCopy(const fs::path& file, base::ByteView content) {
    Crc32 checksum;
    checksum.Update(content);
    try {
        platform::WriteFile(fmt::format("{}.damaged-{:08x}", file.string(), checksum.Value()), content);
    } catch (const platform::FileError& error) {
        LogFailure("keep a copy of", file, error);
    }
}

}  // namespace

std::uint64_t StringExtensions::Djb2Hash(std::string_view s) {
    constexpr std::uint64_t kStart = 5381;
    constexpr std::uint64_t kMultiplier = 33;
    std::uint64_t hash = kStart;
    for (const char16_t unit : base::ToUtf16(s)) hash = hash * kMultiplier + unit;
    return hash;
}

LocalData::LocalData(std::shared_ptr<const ILocalDataSerializer> serializer)
    : _serializer(serializer ? std::move(serializer) : std::make_shared<LocalDataMessagePackSerializer>()) {}

const LocalData& LocalData::Default() {
    static const LocalData store;
    return store;
}

std::uint64_t LocalData::GetFileKey(const Path& filePath) {
    return StringExtensions::Djb2Hash(base::ToLower(filePath.filename().string()));
}

bool LocalData::SaveValue(const std::function<base::Json()>& produce, const Path& filePath,
                          const engine::CancellationToken& token, CustomSerializer customSerializer) const {
    try {
        if (!fs::is_directory(fs::absolute(filePath).parent_path())) throw platform::FileError("No such folder.");
        MemoryStream file;
        CryptoStream stream(file, GetFileKey(filePath), CryptoStream::AccessMode::Write, /*leaveOpen=*/true);
        (customSerializer ? *customSerializer : Serializer()).SerializeAsync(stream, produce(), token).Result();
        stream.Dispose();
        platform::WriteFile(filePath, file.Content());
        return true;
    } catch (const std::exception& error) {
        LogFailure("save", filePath, error);
        return false;
    }
}

void LocalData::LoadValue(const std::function<void(const base::Json&)>& consume, const Path& filePath,
                          const engine::CancellationToken& token, CustomSerializer customSerializer) const {
    if (!platform::FileExists(filePath)) return;
    MemoryStream file;
    try {
        file = MemoryStream(platform::ReadFile(filePath));
        CryptoStream stream(file, GetFileKey(filePath), CryptoStream::AccessMode::Read, /*leaveOpen=*/true);
        const base::Json value = ReadVerified(stream, customSerializer ? *customSerializer : Serializer(), token);
        if (!value.IsNull() && !token.IsCancelled()) consume(value);
    } catch (const std::exception& error) {
        LogFailure("load", filePath, error);
        if (file.Length() > 0 && !token.IsCancelled()) KeepCopy(filePath, file.Content());
    }
}

bool LocalData::Delete(const Path& filePath) const {
    try {
        if (fs::is_regular_file(filePath)) fs::remove(filePath);
        return true;
    } catch (const fs::filesystem_error& error) {
        LogFailure("delete", filePath, error);
        return false;
    }
}

}  // namespace storage
