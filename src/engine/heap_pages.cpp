#include "engine/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace engine {
namespace {

/// The heap grows by this much beyond what it needs at the time, and keeps as much when it gives memory back.
constexpr int kGrowth = 32 << 20;
/// Blocks up to this size come from the heap too, rather than from mappings of their own on small pages.
constexpr int kLargestHeapBlock = 32 << 20;
constexpr std::uintptr_t kSmallPage = 4096;

/// Where the heap begins, as the system's list of the process's mappings says; 0 while it has none.
std::uintptr_t HeapStart() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.ends_with("[heap]")) return std::stoull(line.substr(0, line.find('-')), nullptr, 16);
    }
    return 0;
}

std::uintptr_t HeapEnd() {
    return (reinterpret_cast<std::uintptr_t>(sbrk(0)) + kSmallPage - 1) & ~(kSmallPage - 1);
}

struct HeapMarks {
    HeapMarks() {
        mallopt(M_TOP_PAD, kGrowth);
        mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
        // Grown now, so that what is made next lies on memory that is marked before it is touched.
        std::free(std::malloc(kGrowth / 2));
    }
    std::uintptr_t start = 0;
    /// Where the heap ended when it was last looked at.
    std::uintptr_t markedEnd = 0;
};

}  // namespace

void KeepHeapOnLargePages() {
    // The heap is the process's, whichever engine is running, and so is the note of where it was marked.
    static HeapMarks marks;
    const std::uintptr_t end = HeapEnd();
    if (std::exchange(marks.markedEnd, end) == end) return;
    // Under a tool that keeps the heap itself, the list names none: it is asked again only once the heap has moved.
    if (marks.start == 0) marks.start = HeapStart();
    // The whole heap, as memory that it gave back and took again lies in a new mapping, and marking it anew costs
    // nothing where it is marked already.
    if (marks.start == 0 || marks.start >= end) return;
    madvise(reinterpret_cast<void*>(marks.start), end - marks.start, MADV_HUGEPAGE);
}

}  // namespace engine
