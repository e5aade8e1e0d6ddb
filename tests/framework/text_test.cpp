/*
 * Checks the helpers that turn numbers, times, colours and technical values into text, and some
 * that read text back. Most tests walk a table of inputs and expected texts, with rows placed at
 * the limits where the form changes. The helpers are called as static functions, so the tests
 * share no state and can run in any order.
 */
#include "framework/helpers/color_text.h"
#include "framework/helpers/number_text.h"
#include "framework/helpers/time_text.h"
#include "framework/maker/tech_utility.h"
#include "framework/utils/text_extension.h"
#include "support/log_capture.h"

namespace framework {
namespace {

using testing::ElementsAre;

TEST(NumberText, ShortFormCutsAndNeverRoundsUp) {
    // Below 10'000 in magnitude the number is written out and rounded, so 9'999.5 gives 10000.
    // From there on it is cut to two decimals without trailing zeros: 12'345 is 12.34K and 10'200
    // is 10.2K. Each suffix stands for another factor of 1'000, with letters following T, so 1e15
    // is 1a and 2.5e16 is 25a.
    const std::pair<double, std::string_view> cases[] = {{0, "0"},
                                                         {2.5, "3"},
                                                         {9'999, "9999"},
                                                         {9'999.5, "10000"},
                                                         {10'000, "10K"},
                                                         {10'200, "10.2K"},
                                                         {12'345, "12.34K"},
                                                         {100'000, "100K"},
                                                         {999'999.9, "999.99K"},
                                                         {1e6, "1M"},
                                                         {-5'000, "-5000"},
                                                         {-12'345, "-12.34K"},
                                                         {1'234'567'890, "1.23B"},
                                                         {987'654'321, "987.65M"},
                                                         {1e12, "1T"},
                                                         {1e15, "1a"},
                                                         {2.5e16, "25a"},
                                                         {1e18, "1b"},
                                                         {1e23, "100c"},
                                                         {1e93, "1aa"},
                                                         {999'999'999'999'999, "999.99T"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Utils::GetKmbtText(value), text) << value;
    // Infinity stays infinite however often it is divided, so this also checks that the search for
    // a suffix ends.
    EXPECT_FALSE(Utils::GetKmbtText(base::kInfinity).empty());
}

TEST(NumberText, ShortFormAgreesWithWholeNumberArithmetic) {
    // Two decimals of a thousand are steps of 10, so no value here loses anything to the cut. A
    // binary fraction falling just short would show: 12'340 written as 12.33K reads back as
    // 12'330. stod stops at the K.
    for (int value = 10'000; value < 100'000; value += 10) {
        const std::string text = Utils::GetKmbtText(value);
        ASSERT_EQ(std::lround(std::stod(text) * 1'000), value) << text;
    }
}

TEST(NumberText, SuffixesRepeatOneLetter) {
    // The index is the power of 1'000 less one: 3 is T for 1e12. Letters a to z take 4 to 29,
    // double letters start at 30 and triple ones at 56.
    const std::pair<int, std::string_view> cases[] = {{-1, ""}, {3, "T"}, {4, "a"}, {29, "z"}, {31, "bb"}, {56, "aaa"}};
    for (const auto& [index, suffix] : cases) EXPECT_EQ(Utils::GetUnitSuffix(index), suffix);
}

TEST(NumberText, CostShowsWhetherThePlayerCanPay) {
    EXPECT_EQ(Utils::GetHaveNeedText(500, 1'200), "<color=#FF3B3B>500</color>/1200");
    // Having exactly the cost counts as enough. Only the first number is coloured, and the false
    // argument below leaves the colour out.
    EXPECT_EQ(Utils::GetHaveNeedText(1'200, 1'200), "<color=#53FF51>1200</color>/1200");
    EXPECT_EQ(Utils::GetHaveNeedText(1'200, 1'200, false), "1200/1200");
}

TEST(NumberText, Ordinals) {
    // 12 and 113 take "th" although they end in 2 and 3. Zero gets no ending, and a negative place
    // gets "th".
    const std::pair<int, std::string_view> cases[] = {{0, "0"},     {1, "1st"},   {3, "3rd"},     {12, "12th"},
                                                      {21, "21st"}, {22, "22nd"}, {113, "113th"}, {-1, "-1th"}};
    for (const auto& [place, text] : cases) EXPECT_EQ(CommonExtension::ToOrdinalNumbers(place), text);
}

TEST(NumberText, UnnamedPlayersAreGuests) {
    EXPECT_EQ(Utils::DisplayNickName("", 42), "GUEST_42");
    // A name that is just the player's own id counts as no name, while another number is kept.
    EXPECT_EQ(Utils::DisplayNickName("42", 42), "GUEST_42");
    EXPECT_EQ(Utils::DisplayNickName("43", 42), "43");
}

TEST(TimeText, CountdownForms) {
    // The compact form shows the two largest units: 360'000 seconds are 4 days and 4 hours. The
    // other two forms have no days, so the hours run on to 100.
    const struct {
        int64_t seconds;
        std::string_view compact, withSeconds, clock;
    } cases[] = {{360'000, "4D 4H", "100H 0M 0S", "100:00:00"},
                 {90'061, "1D 1H", "25H 1M 1S", "25:01:01"},
                 {3'600, "1H 0M", "1H 0M 0S", "01:00:00"},
                 {60, "1M 0S", "1M 0S", "00:01:00"},
                 {59, "59S", "59S", "00:00:59"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonExtension::ToLeftTimeString(c.seconds, false), c.compact);
        EXPECT_EQ(CommonExtension::ToLeftTimeString(c.seconds, true), c.withSeconds);
        EXPECT_EQ(CommonExtension::ToLeftTimeStringHHMMSS(c.seconds), c.clock);
    }
}

TEST(ColorText, MarkersBecomeTagsOrVanish) {
    // Channels are cut, not rounded: 0.5 of 255 is 127.5 and becomes 7F. Alpha is left out of the
    // tag. A closing marker turns into a tag even without an opening one.
    EXPECT_EQ(StringExtension::InsertColor("<<a>> b >>", {1, 0.5f, 0, 0.3f}), "<color=#FF7F00>a</color> b </color>");
    EXPECT_EQ(StringExtension::RemoveColorMarkers("<<a>> <b>"), "a <b>");
    // Digits from separate numbers are joined, so 12 and 3 become 123.
    EXPECT_EQ(StringExtension::ExtractNumbers("Lv.12 (3)"), "123");
    EXPECT_EQ(Utils::ToRGBHex(Utils::GetColor("FF9300")), "#FF9300");
    // The hash sign is not accepted on input, although ToRGBHex writes one.
    EXPECT_EQ(Utils::GetColor("#FF9300"), base::Color::Clear());
}

TEST(TechnicalText, ByteSizes) {
    // The unit is chosen before rounding, so one byte less than a megabyte shows as 1024.0 KB.
    const std::pair<int64_t, std::string_view> cases[] = {
        {1'023, "1023 B"}, {1'024, "1.0 KB"}, {1'048'575, "1024.0 KB"}, {1'572'864, "1.5 MB"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(KivEx::ToFormatByteSize(bytes), text);
}

TEST(TechnicalText, PackedTextComesBackAndForeignTextThrows) {
    for (const std::string_view text : {"", "돔 {0} dome"}) {
        EXPECT_EQ(KivEx::DecompressFromGzipBase64(KivEx::CompressToGzipBase64(text)), text);
    }
    support::LogCapture log;
    EXPECT_ANY_THROW(KivEx::DecompressFromGzipBase64("not base64!"));
    // This text is well-formed Base64, so the refusal has to come from the unpacking after it.
    EXPECT_ANY_THROW(KivEx::DecompressFromGzipBase64("bm90IGd6aXA="));
}

TEST(TechUtility, JoinsAndCuts) {
    // Slashes where the parts meet shrink to one, and the one at the end stays.
    EXPECT_EQ(TechUtility::CombineUrl("http://a//", "//b/"), "http://a/b/");
    EXPECT_EQ(TechUtility::CombineUrl("", "b"), "/b");
    EXPECT_EQ(TechUtility::TryGetBetweenString("a[[bc]d]", "[[", "]"), "bc");
    // The closing mark counts only after the opening one. In the last case the two would have to
    // share the b, which is refused as well.
    EXPECT_FALSE(TechUtility::TryGetBetweenString("]a[", "[", "]"));
    EXPECT_FALSE(TechUtility::TryGetBetweenString("a]", "[", "]"));
    EXPECT_FALSE(TechUtility::TryGetBetweenString("abc", "ab", "bc"));
}

// PEAR is second in order but has the value 5, so a conversion by position would not pass.
QS_ENUM(eFruit, APPLE, PEAR = 5);

TEST(TechUtility, RekeyingStopsAtTheFirstUnknownKey) {
    support::LogCapture log;
    std::map<eFruit, int> counts;
    EXPECT_TRUE(TechUtility::TryConvertToDictionary(std::map<int, int>{{5, 2}}, counts));
    EXPECT_THAT(counts, ElementsAre(std::pair(eFruit::PEAR, 2)));

    // A std::map is walked in key order: APPLE is converted, FIG stops the walk and PEAR is not
    // reached.
    const std::map<std::string, int> named{{"APPLE", 1}, {"FIG", 2}, {"PEAR", 3}};
    EXPECT_FALSE(TechUtility::TryConvertToDictionary(named, counts));
    // The PEAR entry from the first conversion is gone, so the target is emptied before it is
    // filled, even when the call fails.
    EXPECT_THAT(counts, ElementsAre(std::pair(eFruit::APPLE, 1)));
    EXPECT_TRUE(log.Contains("FIG는 eFruit에 존재하지 않는 element입니다."));
}

}  // namespace
}  // namespace framework
