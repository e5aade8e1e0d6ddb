/*
 * Picks the default data folder from the environment, and creates, checks and locks the folder it
 * is given. A folder that cannot be used ends in a StartupError that names --data-dir as the way
 * out.
 */
#include "platform/data_folder.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/startup_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "quellspire";
constexpr std::string_view kLockFileName = "lock";

FileLock CreateAndLock(const fs::path& path) {
    std::error_code error;
    // create_directories gives true only when it made a folder, so one that was already there
    // keeps its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    // Creating files needs both the write and the search right, which an existing folder may lack.
    if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw StartupError(fmt::format("Cannot write to the data folder {} ({}). Choose another with --data-dir.",
                                       path.string(), error.message()));
    }
    try {
        // An empty result means that the lock is held elsewhere, and falls through to the last
        // error.
        if (auto lock = FileLock::TryAcquire(path / kLockFileName)) return std::move(*lock);
    } catch (const FileError& failure) {
        throw StartupError(fmt::format("{}. Choose another data folder with --data-dir.", failure.what()));
    }
    throw StartupError(fmt::format(
        "Quellspire is already running with the data folder {}. Close it, or choose another with --data-dir.",
        path.string()));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / kFolderName;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / kFolderName;
    throw StartupError("There is no home folder to keep the saves in. Name a folder with --data-dir.");
}

// _path is declared before _lock, so it is already absolute when CreateAndLock uses it.
DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)), _lock(CreateAndLock(_path)) {}

}  // namespace platform
