/*
 * Checks that the map keeps the order of insertion and that a copy does not follow later changes.
 */
#include "base/ordered_map.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    const OrderedMap<std::string, int> copy = map;
    // Overwriting keeps z in first place; a is erased and comes back at the end.
    map.insert_or_assign("z", 4);
    map.erase("a");
    map["a"] = 5;

    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_EQ(copy.at("z"), 1);
    EXPECT_EQ(copy.GetOr(std::string_view("none"), -1), -1);
}

}  // namespace
}  // namespace base
