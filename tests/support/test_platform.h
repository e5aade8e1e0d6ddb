#pragma once

#include <filesystem>
#include <optional>

#include "platform/platform.h"
#include "support/temp_folder.h"

namespace support {

/// The root of the checkout.
std::filesystem::path SourceFolder();
/// What the packer made, beside the test program.
std::filesystem::path PackedContentFolder();

/// A headless, English platform with a fixed device id and a data folder of its own. It is the current one while it
/// lives. The content sources are enough for the settings; pass PackedContentFolder() for the shipped database.
class TestPlatform {
public:
    explicit TestPlatform(std::filesystem::path contentFolder = SourceFolder() / "content");

    platform::Platform& operator*() { return *_platform; }
    platform::Platform* operator->() { return &*_platform; }

    /// Ends the platform and starts another on the same data folder, as quitting and launching again does.
    void Restart();

private:
    TempFolder _dataFolder;
    std::filesystem::path _contentFolder;
    std::optional<platform::Platform> _platform;
};

}  // namespace support
