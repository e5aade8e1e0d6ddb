/*
 * Checks the date type's tick count, calendar steps and parsing, where arithmetic that leaves the
 * range throws but Parse returns nothing for bad text.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ToIso8601(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToIso8601(), "9999-12-31T23:59:59.9999999");

    const DateTime date = DateTime::FromUnixMilliseconds(1'709'210'096'789);
    EXPECT_EQ(date.ToIso8601(), "2024-02-29T12:34:56.789Z");
    EXPECT_EQ(date.ToUnixMilliseconds(), 1'709'210'096'789);
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(date.DayOfYear(), 60);
    // About 1.7e16 ticks are added, more than 2^53, beyond which a double cannot hold every whole
    // number; the sum must still be whole seconds.
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1'709'210'097).Ticks() % TimeSpan::kTicksPerSecond, 0);
}

TEST(DateTime, MonthsClampTheDayAndTheRangeIsGuarded) {
    // There is no 31 February, so the day drops to 29, the last in a leap year.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
}

TEST(DateTime, ParsesTableDatesAndIso8601) {
    // Nine fraction digits are cut to seven, not rounded. An offset is taken off to reach UTC:
    // 01:00 at +09:00 is 16:00 the day before.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2025-06-01", "2025-06-01T00:00:00"},
        {" 2025-06-01 9:30 ", "2025-06-01T09:30:00"},
        {"2025-06-01T00:00:10.123456789Z", "2025-06-01T00:00:10.1234567Z"},
        {"2025-06-01T01:00:00+09:00", "2025-05-31T16:00:00Z"},
        {"2025-06-01T01:00:00-0330", "2025-06-01T04:30:00Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIso8601(), iso);
    // The last text is well formed but names an hour before the earliest date.
    for (const char* bad : {"", "soon", "2025-13-01", "2025-06-01 24:00", "2025-06-01x", "0001-01-01T00:00+01:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace base
