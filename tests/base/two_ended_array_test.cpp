#include "base/two_ended_array.h"

#include <span>
#include <vector>

#include "base/random.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<int> Contents(const TwoEndedArray<int>& list) {
    return {list.begin(), list.end()};
}

// Mixes pushes, inserts and erases at both ends and in the middle, through growing, sliding into the room at the
// front and emptying, and compares each step with a vector that did the same.
TEST(TwoEndedArray, KeepsTheOrderThroughEveryChange) {
    for (const int bias : {0, 1, 2}) {
        Random random(static_cast<uint64_t>(bias) + 7);
        TwoEndedArray<int> list;
        std::vector<int> expected;
        int next = 0;
        for (int step = 0; step < 20'000; ++step) {
            const int size = static_cast<int>(expected.size());
            const int choice = random.Range(0, 10);
            // Bias 0 grows, 1 stays level and 2 shrinks to empty again and again.
            const bool adds = size == 0 || choice < 5 + (bias == 0 ? 2 : 0) - (bias == 2 ? 2 : 0);
            if (adds) {
                if (random.Range(0, 2) == 0) {
                    list.PushBack(next);
                    expected.push_back(next);
                } else {
                    const int at = random.Range(0, size + 1);
                    list.InsertAt(static_cast<size_t>(at), next);
                    expected.insert(expected.begin() + at, next);
                }
                ++next;
            } else {
                // Mostly the ends, as a pool's instances and a field's units leave.
                const int kind = random.Range(0, 3);
                const int at = kind == 0 ? 0 : kind == 1 ? size - 1 : random.Range(0, size);
                list.EraseAt(static_cast<size_t>(at));
                expected.erase(expected.begin() + at);
            }
            ASSERT_EQ(list.size(), expected.size()) << "step " << step;
            ASSERT_EQ(list.empty(), expected.empty());
            if (!expected.empty()) {
                ASSERT_EQ(list.front(), expected.front());
                ASSERT_EQ(list.back(), expected.back());
            }
            if (step % 97 == 0) ASSERT_THAT(Contents(list), ElementsAreArray(expected)) << "step " << step;
        }
        EXPECT_THAT(Contents(list), ElementsAreArray(expected));
        const std::span<const int> span = list;
        EXPECT_THAT(std::vector<int>(span.begin(), span.end()), ElementsAreArray(expected));
    }
}

// A queue that takes from the front and adds at the back reuses its room rather than growing it, and moves nothing
// on each leave.
TEST(TwoEndedArray, AQueueThroughItReusesItsRoom) {
    TwoEndedArray<int> list;
    for (int i = 0; i < 100; ++i) list.PushBack(i);
    const int* const firstSlots = list.begin();
    for (int i = 100; i < 100'000; ++i) {
        ASSERT_EQ(list[0], i - 100);
        list.EraseAt(0);
        list.PushBack(i);
    }
    EXPECT_EQ(list.size(), 100u);
    // Still inside the first block of room: 100 slid down within 128, never a larger one.
    EXPECT_GE(list.begin(), firstSlots);
    EXPECT_LE(list.end(), firstSlots + 128);
}

// Every place of lists short and long, on both sides of a block's edge, is found, and an absent member is not.
TEST(TwoEndedArray, FindsAMemberFromBothEnds) {
    for (const int size : {0, 1, 7, 15, 16, 17, 33, 100}) {
        // With room at the front, so that places count from the first member and not from the block.
        TwoEndedArray<int> list;
        list.PushBack(-1);
        for (int i = 0; i < size; ++i) list.PushBack(i * 10);
        list.EraseAt(0);
        for (int i = 0; i < size; ++i) {
            ASSERT_EQ(list.FindFromBothEnds([i](int member) { return member == i * 10; }), static_cast<size_t>(i))
                << "member " << i << " of " << size;
        }
        EXPECT_EQ(list.FindFromBothEnds([](int member) { return member == 5; }), list.size()) << size;
    }
}

TEST(TwoEndedArray, CopiesAndMovesKeepWhatWasThere) {
    TwoEndedArray<int> list;
    for (int i = 0; i < 10; ++i) list.PushBack(i);
    list.EraseAt(0);
    list.EraseAt(0);
    const TwoEndedArray<int> copy = list;
    list.PushBack(10);
    EXPECT_THAT(Contents(copy), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    TwoEndedArray<int> moved = std::move(list);
    EXPECT_THAT(Contents(moved), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
    moved = copy;
    EXPECT_THAT(Contents(moved), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
    moved.clear();
    EXPECT_THAT(Contents(moved), IsEmpty());
    moved.PushBack(1);
    EXPECT_THAT(Contents(moved), ElementsAre(1));
}

}  // namespace
}  // namespace base
