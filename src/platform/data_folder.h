// The folder that holds a player's saves, preferences and caches. One process at a time may use it.
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace platform {

class DataFolder {
public:
    /// "quellspire" in the user's XDG data folder.
    static std::filesystem::path DefaultPath();

    /// Creates and locks the folder. Throws StartupError when it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileLock _lock;
};

}  // namespace platform
