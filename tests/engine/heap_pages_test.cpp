#include "engine/heap_pages.h"

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::Not;

bool LendsLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[never]") == std::string::npos;
}

/// For each mapping of the heap, whether it is marked for large pages.
std::vector<bool> HeapMarks() {
    std::vector<bool> marks;
    std::ifstream smaps("/proc/self/smaps");
    bool isHeap = false;
    for (std::string line; std::getline(smaps, line);) {
        // A mapping's line begins with its addresses in lower-case hexadecimal, its details with a capital.
        if (!line.empty() && (std::isdigit(line[0]) || (line[0] >= 'a' && line[0] <= 'f'))) {
            isHeap = line.ends_with("[heap]");
        } else if (isHeap && line.starts_with("VmFlags:")) {
            marks.push_back(line.find(" hg") != std::string::npos);
        }
    }
    return marks;
}

TEST(HeapPages, MarksTheHeapAndAllThatItGrowsBy) {
    if (!LendsLargePages()) GTEST_SKIP() << "the system lends no large pages";
    KeepHeapOnLargePages();
    if (HeapMarks().empty()) GTEST_SKIP() << "another allocator serves the program";
    EXPECT_THAT(HeapMarks(), Each(true));

    // Many times what the heap keeps in reserve, in blocks that it serves itself: it grows into mappings of its own.
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 160; ++i) blocks.push_back(std::make_unique_for_overwrite<char[]>(std::size_t{1} << 20));
    if (reinterpret_cast<std::uintptr_t>(sbrk(0)) == end) GTEST_SKIP() << "another allocator serves the program";
    EXPECT_THAT(HeapMarks(), Not(Each(true)));
    KeepHeapOnLargePages();
    EXPECT_THAT(HeapMarks(), Each(true));
    EXPECT_THAT(HeapMarks(), Not(IsEmpty()));
}

}  // namespace
}  // namespace engine
