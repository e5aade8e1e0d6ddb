// Whole-file reading and writing. A write either happens completely or leaves the old file as it was, even when the
// process is killed or the power fails half way. Failures throw FileError, whose message names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FileAccess { OwnerOnly, Everyone };

bool FileExists(const std::filesystem::path& path);
base::Bytes ReadFile(const std::filesystem::path& path);
std::string ReadTextFile(const std::filesystem::path& path);

/// Writes "<path>.tmp", syncs it and renames it over the file. Creates the folder when it is missing.
void WriteFile(const std::filesystem::path& path, base::ByteView content, FileAccess access = FileAccess::OwnerOnly);
void WriteTextFile(const std::filesystem::path& path, std::string_view text, FileAccess access = FileAccess::OwnerOnly);

/// Syncs `finished` and renames it over `target` in one step.
void CommitFile(const std::filesystem::path& finished, const std::filesystem::path& target);
/// Creates an empty file unless there is one, so that a library which opens it later keeps its access rights.
void TouchFile(const std::filesystem::path& path, FileAccess access = FileAccess::OwnerOnly);
/// Renames a damaged file to a free "<path>.damaged[-N]", where it can still be recovered by hand; returns that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// An exclusive lock that the system drops when its process ends, however it ends.
class FileLock {
public:
    /// None when somebody else holds the lock.
    static std::optional<FileLock> TryAcquire(const std::filesystem::path& path);

    FileLock(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

}  // namespace platform
