/*
 * Reads, replaces and locks whole files through POSIX calls, and turns their failures into
 * FileError. WriteFile fills a temporary file next to the target and hands it to CommitFile, which
 * syncs the content before the rename and the folder after it. OpenFile owns the descriptor during
 * these steps, and a successful lock takes it over into a FileLock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The default for `error` reads errno where this is called, so nothing that may change errno
// should come between the failing call and this one.
[[noreturn]] void ThrowFileError(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// A bare name such as "a.txt" has no parent, and an empty path cannot be opened or created, so the
// current folder takes its place.
fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

void CreateFolderOf(const fs::path& path) {
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (error) ThrowFileError("create", FolderOf(path), error.value());
}

class OpenFile {
public:
    // The access rights count only when O_CREAT makes a new file. O_CLOEXEC keeps programs started
    // by this process from inheriting the descriptor, and a lock with it.
    OpenFile(const fs::path& path, int flags, FileAccess access = FileAccess::OwnerOnly)
        : _path(path),
          _descriptor(open(path.c_str(), flags | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0644)) {
        if (_descriptor < 0) ThrowFileError("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Descriptor() const { return _descriptor; }
    // Leaves -1 behind, so that the destructor does not close what the caller now owns.
    int Release() { return std::exchange(_descriptor, -1); }

    base::Bytes ReadAll() {
        base::Bytes content;
        std::array<std::uint8_t, 65'536> chunk;
        // A count of 0 is the end of the file. An interrupted read gives -1 with EINTR, passes
        // both tests and is tried again.
        while (const ssize_t count = read(_descriptor, chunk.data(), chunk.size())) {
            if (count < 0 && errno != EINTR) ThrowFileError("read", _path);
            if (count > 0) content.insert(content.end(), chunk.data(), chunk.data() + count);
        }
        return content;
    }

    void WriteAll(base::ByteView content) {
        while (!content.empty()) {
            const ssize_t count = write(_descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR) ThrowFileError("write", _path);
            // A write may take only a part: when 60 of 100 bytes went out, the next round starts
            // at the remaining 40.
            if (count > 0) content = content.subspan(count);
        }
    }

    void Close() {
        // Released first, so that the destructor does not close the same number again when this
        // close fails.
        if (close(Release()) != 0) ThrowFileError("write", _path);
    }

private:
    fs::path _path;
    int _descriptor;
};

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

base::Bytes ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadTextFile(const fs::path& path) {
    return std::string(base::AsText(ReadFile(path)));
}

void WriteFile(const fs::path& path, base::ByteView content, FileAccess access) {
    CreateFolderOf(path);
    const fs::path temporary = path.string() + ".tmp";
    // A leftover from a killed run may have other access rights, so it is not reused.
    unlink(temporary.c_str());
    try {
        // O_EXCL insists on a new file, so the rights asked for here are the ones applied.
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL, access);
        file.WriteAll(content);
        file.Close();
        CommitFile(temporary, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void WriteTextFile(const fs::path& path, std::string_view text, FileAccess access) {
    WriteFile(path, base::AsBytes(text), access);
}

void CommitFile(const fs::path& finished, const fs::path& target) {
    // fsync flushes the file and not just one descriptor's writes, so a fresh read-only descriptor
    // will do.
    if (fsync(OpenFile(finished, O_RDONLY).Descriptor()) != 0) ThrowFileError("sync", finished);
    if (rename(finished.c_str(), target.c_str()) != 0) ThrowFileError("replace", target);
    // This makes the rename itself durable. Some file systems cannot sync a folder, and the file is in place anyway.
    fsync(OpenFile(FolderOf(target), O_RDONLY | O_DIRECTORY).Descriptor());
}

void TouchFile(const fs::path& path, FileAccess access) {
    // Closing any descriptor of a file drops the record locks that a database in this process holds on it.
    if (FileExists(path)) return;
    CreateFolderOf(path);
    OpenFile(path, O_WRONLY | O_CREAT, access).Close();
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // With "save" and an earlier "save.damaged" in the folder, the next name is "save.damaged-2".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (rename(path.c_str(), aside.c_str()) != 0) ThrowFileError("set aside", path);
    return aside;
}

std::optional<FileLock> FileLock::TryAcquire(const fs::path& path) {
    OpenFile file(path, O_RDWR | O_CREAT);
    // The lock lives as long as the open descriptor, so this is handed over and not closed.
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0) return FileLock(file.Release());
    if (errno != EWOULDBLOCK) ThrowFileError("lock", path);
    return std::nullopt;
}

// The source is left with -1, so only the new owner closes the descriptor and thereby drops the
// lock.
FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock::~FileLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace platform
