/*
 * Checks how numbers, other values and placeholder strings become text, and which format strings
 * are refused.
 */
#include "base/format.h"

#include <gtest/gtest.h>

namespace base {
namespace {

QS_ENUM(eMetal, IRON = 1, GOLD = 5);

TEST(Format, NumberPatternsRoundHalvesAwayFromZero) {
    // Rounding works on the decimal a value stands for, not on its binary form: 0.285 * 100 is
    // stored as 28.499999999999996 and the double for 1.005 lies just below it, yet both go up. A
    // result of zero loses its minus sign, and INT64_MIN is there because its magnitude does not
    // fit in int64_t.
    const std::tuple<FormatArg, std::string_view, std::string_view> cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {-0.3, "0", "0"},
        {0.04, "0", "0"},
        {999.5, "0", "1000"},
        {0.285 * 100, "0", "29"},
        {1.005, "F2", "1.01"},
        {2.675f, "F2", "2.68"},
        {0.0, "F1", "0.0"},
        {0.005, "F2", "0.01"},
        {7, "00", "07"},
        {-7, "00", "-07"},
        {123, "00", "123"},
        {0, "00", "00"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.996, "0.##", "1"},
        {0.5, "#.0", ".5"},
        {1234567, "N0", "1,234,567"},
        {-1234.5, "#,##0", "-1,235"},
        {0.125, "P1", "12.5 %"},
        {0.0, "P0", "0 %"},
        {0.25, "0%", "25%"},
        {10, "X2", "0A"},
        {5, "D3", "005"},
        {3, "+0;-0", "+3"},
        {-3, "+0;-0", "-3"},
        {INT64_MIN, "0", "-9223372036854775808"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(value.ToString(pattern), text) << pattern;
}

TEST(Format, PlainValuesTakeTheirShortestForm) {
    // A float keeps its own short form; widened to double first, 0.1f would read
    // 0.10000000149011612. Very small and very large values switch to an exponent.
    const std::pair<FormatArg, std::string_view> cases[] = {
        {0.1f, "0.1"},
        {100.0, "100"},
        {-0.0, "0"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e15, "-1.5E+15"},
        {true, "True"},
        {eMetal::GOLD, "GOLD"},
        {eMetal{3}, "3"},
        {'x', "x"},
        {std::optional<int>(), ""},
        {TimeSpan(26, 3, 4), "1.02:03:04"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
}

TEST(Format, FillsPlaceholdersByPosition) {
    // Inserted text is not expanded again, so argument 1 stays {0}. In {{{0}}} the outer pairs are
    // literal braces around the 5.
    EXPECT_EQ(Format("{1}:{0:00} {{{0}}} [{0,3}|{0,-3}]", 5, "{0}"), "{0}:05 {5} [  5|5  ]");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", DateTime(2025, 6, 1, 9, 5)), "2025-06-01 09:05");
    for (const char* bad : {"{1}", "{-1}", "{}", "{a}", "{0", "0}", "{0,99999999}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

}  // namespace
}  // namespace base
