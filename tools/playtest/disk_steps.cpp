// Steps that fill the disk under the data folder, so that a script can see what the game does when a write finds no
// room. They refuse a disk with much room left: run such a script on a small file system of its own (see
// tests/scripts/save/full_disk.sh).

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <vector>

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr uint64_t kLargestDiskToFill = 256ull << 20;

std::filesystem::path FillerOf(Driver& driver) {
    return driver.Options().dataFolder / "filler";
}

void FillDisk(Driver& driver, const Words&) {
    const std::filesystem::path filler = FillerOf(driver);
    struct statvfs disk{};
    if (statvfs(driver.Options().dataFolder.c_str(), &disk) != 0) throw Failure("cannot measure the disk");
    if (static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize > kLargestDiskToFill) {
        throw Failure(fmt::format("{} has more than {} MiB free; fill-disk fills only a small disk",
                                  driver.Options().dataFolder.string(), kLargestDiskToFill >> 20));
    }
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw Failure("cannot create " + filler.string());
    // Ever smaller pieces, down to a single byte, so that not even a small write finds room.
    const std::vector<char> zeros(1 << 20);
    for (std::size_t piece = zeros.size(); piece > 0;) {
        if (write(file, zeros.data(), piece) < 0) {
            if (errno != ENOSPC) {
                close(file);
                throw Failure(fmt::format("cannot fill the disk: {}", std::strerror(errno)));
            }
            piece /= 2;
        }
    }
    fsync(file);
    close(file);
}

const ScriptStep kSteps[] = {
    {"fill-disk", "Fills the small disk that the data folder is on, until not one more byte fits", FillDisk},
    {"free-disk", "Deletes what fill-disk wrote",
     [](Driver& driver, const Words&) { std::filesystem::remove(FillerOf(driver)); }},
};

}  // namespace
}  // namespace playtest
