/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quellspire-test-XXXXXX";
    // mkdtemp replaces the Xs in place, so the name is final only afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
    _path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal cannot throw from the destructor.
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
