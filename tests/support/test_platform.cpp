/*
 * Finds the content folders for tests and runs a platform that can be restarted on the same data.
 */
#include "support/test_platform.h"

namespace support {

std::filesystem::path SourceFolder() {
    return QS_SOURCE_DIR;
}

std::filesystem::path PackedContentFolder() {
    // The link leads to the running program, whatever the working directory is. It exists only on
    // Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

TestPlatform::TestPlatform(std::filesystem::path contentFolder) : _contentFolder(std::move(contentFolder)) {
    Restart();
}

void TestPlatform::Restart() {
    // emplace destroys the old platform before it builds the new one, so the two never share the
    // data folder.
    _platform.emplace(platform::PlatformOptions{.dataFolder = _dataFolder.Path(),
                                                .contentFolder = _contentFolder,
                                                .deviceId = "0123456789abcdef0123456789abcdef",
                                                .language = platform::SystemLanguage::English,
                                                .isHeadless = true});
}

}  // namespace support
