/*
 * Checks that names and values of a macro-built enum map onto each other, numbers without a name
 * included.
 */
#include "base/enum.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// PLUM follows PEAR as 100002, and DAMSON shares that value, so the name given back is PLUM, the
// first declared.
QS_ENUM(eFruit, NONE = -1, APPLE, PEAR = 100'001, PLUM, DAMSON = PLUM, FIG = 0x10, );

TEST(Enum, NamesFollowTheCompilersValues) {
    const std::pair<eFruit, std::string> cases[] = {{eFruit::NONE, "NONE"}, {eFruit::APPLE, "APPLE"},
                                                    {eFruit::PEAR, "PEAR"}, {eFruit::DAMSON, "PLUM"},
                                                    {eFruit::FIG, "FIG"},   {eFruit{7}, "7"}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(ParseEnumOrNumber<eFruit>(name), value);
    }
    // DAMSON counts as an entry of its own here.
    EXPECT_EQ(EnumValues<eFruit>().size(), 6u);
}

TEST(Enum, ParsingIsExactUnlessAskedOtherwise) {
    EXPECT_FALSE(ParseEnum<eFruit>("pear"));
    EXPECT_FALSE(ParseEnum<eFruit>("0"));
    EXPECT_FALSE(ParseEnumOrNumber<eFruit>("12x"));
    EXPECT_EQ(ParseEnum<eFruit>("pear", EnumCase::Ignore), eFruit::PEAR);
}

}  // namespace
}  // namespace base
