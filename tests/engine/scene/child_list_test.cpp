#include "engine/scene/child_list.h"

#include <array>
#include <vector>

#include "base/random.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

// The list is only ever read back, so any distinct addresses serve as children.
std::array<char, 4096> g_nodes;

Node* NodeAt(int index) {
    return reinterpret_cast<Node*>(&g_nodes[static_cast<size_t>(index)]);
}

std::vector<Node*> Contents(const ChildList& list) {
    return {list.begin(), list.end()};
}

// Mixes pushes, inserts and erases at both ends and in the middle, through growing, sliding into the room at the
// front and emptying, and compares each step with a vector that did the same.
TEST(ChildList, KeepsTheOrderThroughEveryChange) {
    for (const int bias : {0, 1, 2}) {
        base::Random random(static_cast<uint64_t>(bias) + 7);
        ChildList list;
        std::vector<Node*> expected;
        int next = 0;
        for (int step = 0; step < 20'000; ++step) {
            const int size = static_cast<int>(expected.size());
            const int choice = random.Range(0, 10);
            // Bias 0 grows, 1 stays level and 2 shrinks to empty again and again.
            const bool adds = size == 0 || choice < 5 + (bias == 0 ? 2 : 0) - (bias == 2 ? 2 : 0);
            if (adds) {
                Node* const child = NodeAt(next++ % static_cast<int>(g_nodes.size()));
                if (random.Range(0, 2) == 0) {
                    list.PushBack(child);
                    expected.push_back(child);
                } else {
                    const int at = random.Range(0, size + 1);
                    list.InsertAt(static_cast<size_t>(at), child);
                    expected.insert(expected.begin() + at, child);
                }
            } else {
                // Mostly the ends, as a pool and short effects leave.
                const int kind = random.Range(0, 3);
                const int at = kind == 0 ? 0 : kind == 1 ? size - 1 : random.Range(0, size);
                list.EraseAt(static_cast<size_t>(at));
                expected.erase(expected.begin() + at);
            }
            ASSERT_EQ(list.size(), expected.size()) << "step " << step;
            ASSERT_EQ(list.empty(), expected.empty());
            if (!expected.empty()) ASSERT_EQ(list.back(), expected.back());
            if (step % 97 == 0) ASSERT_THAT(Contents(list), ElementsAreArray(expected)) << "step " << step;
        }
        EXPECT_THAT(Contents(list), ElementsAreArray(expected));
        const std::span<Node* const> span = list;
        EXPECT_THAT(std::vector<Node*>(span.begin(), span.end()), ElementsAreArray(expected));
    }
}

// A queue that takes from the front and adds at the back neither grows its room without end nor moves the rest on
// each leave: the room stays within a small multiple of what it holds.
TEST(ChildList, AQueueThroughItReusesItsRoom) {
    ChildList list;
    for (int i = 0; i < 100; ++i) list.PushBack(NodeAt(i));
    const Node* const* const firstSlots = list.begin();
    for (int i = 100; i < 100'000; ++i) {
        ASSERT_EQ(list[0], NodeAt((i - 100) % 4096));
        list.EraseAt(0);
        list.PushBack(NodeAt(i % 4096));
    }
    EXPECT_EQ(list.size(), 100u);
    // Still inside the first block of room: 100 slid down within 128, never a larger one.
    EXPECT_GE(list.begin(), firstSlots);
    EXPECT_LE(list.end(), firstSlots + 128);
}

}  // namespace
}  // namespace engine
