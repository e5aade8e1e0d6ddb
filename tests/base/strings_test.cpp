/*
 * Pins down the string helpers with literal cases: UTF-8 counting and repair, splitting, number
 * parsing, URL escaping and Base64, including the malformed input each must refuse or mend.
 */
#include "base/strings.h"

#include <gmock/gmock.h>

namespace base {
namespace {

using testing::ElementsAre;

TEST(Strings, CountsCharactersAndSurvivesMalformedUtf8) {
    const std::string text = "aé한😀";
    EXPECT_EQ(Utf8Length(text), 4u);
    EXPECT_EQ(Utf16Length(text), 5u);
    // The emoji needs two UTF-16 units, so a limit of 4 would cut its pair: the prefix stops after
    // 3 units.
    EXPECT_EQ(Utf16Prefix(text, 4), "aé한");
    EXPECT_EQ(RepairUtf8(text), text);
    // Each byte of a broken sequence becomes its own U+FFFD: three for E0 80 80, two for the
    // truncated F0 9F.
    EXPECT_EQ(RepairUtf8("a\xE0\x80\x80z\xF0\x9F"), "a\uFFFD\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(RepairUtf8("\xC3"), "\uFFFD");
    EXPECT_EQ(RepairUtf8("\uFFFD\xFFok\xED\xA0\x80"), "\uFFFD\uFFFDok\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, SplitsAndParses) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a,,b,", ',', EmptyParts::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150.0);
    // The last value is one above the largest 32-bit int.
    for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Strings, EncodesForUrlsAndBase64) {
    EXPECT_EQ(UrlEscape("a b/é-_.~"), "a%20b%2F%C3%A9-_.~");
    EXPECT_EQ(UrlUnescape("a%20b%2f%C3%A9%z%4"), "a b/é%z%4");

    const std::pair<std::string_view, std::string_view> rfc4648[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : rfc4648) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), ToBytes(plain));
    }
    for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zm9*"}) EXPECT_FALSE(FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace base
