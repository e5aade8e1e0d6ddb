/*
 * Checks logging and debug drawing, calendar and enum functions, list and dictionary tools, a
 * cache and some geometry. Plain tests compare a function's result and catch log lines through a
 * sink or capture that lives as long as the test. The drawing tests use the engine fixture,
 * because a line ends up in a painted frame and is read back as vertices. Many expected values
 * settle ties, limits and bad input rather than ordinary use.
 */
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/frame_painter.h"
#include "engine/render/screen.h"
#include "framework/framework_test.h"
#include "framework/helpers/collections.h"
#include "framework/helpers/dictionary_cache.h"
#include "framework/helpers/geometry.h"
#include "framework/utils/attributes.h"
#include "framework/utils/calendar.h"
#include "framework/utils/enum_extension.h"
#include "framework/utils/kiv.h"
#include "support/log_capture.h"

namespace framework {
namespace {

using base::DateTime;
using base::TimeSpan;
using base::Vec2;
using testing::ElementsAre;

TEST(Kiv, StampsMessagesAndNeverReadsThemAsFormats) {
    std::vector<std::string> lines;
    base::ScopedLogSink sink([&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    kiv::Log(R"({"a":{0}})");
    kiv::LogErrorFormat("{0} left", 3);
    kiv::LogColor("done");
    kiv::LogColor("done", LogColors::kRed);
    // The formatted error carries no stamp, while the plain and coloured messages do.
    EXPECT_THAT(lines, ElementsAre(R"(Kiv_Log >> {"a":{0}})", "3 left", "Kiv_Log >> <color='#yellow'>done</color>",
                                   "Kiv_Log >> <color='#FF0000FF'>done</color>"));
}

TEST(Kiv, TheEngineLoggerIsUnstampedAndTheAssertionsThatTakeAContextLogNothing) {
    std::vector<std::pair<base::LogLevel, std::string>> lines;
    base::ScopedLogSink sink([&](base::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    kiv::EngineLogger.LogWarning("raw");
    kiv::Assert(false, "context");
    // The cast picks the overload that takes an engine object, here with none given.
    kiv::Assert(false, static_cast<const engine::Object*>(nullptr));
    kiv::LogAssertion("failed");
    // With no engine running there is nothing to draw in, and no failure either.
    kiv::DrawLine({0, 0}, {1, 1}, LogColors::kRed, 1, true);
    EXPECT_THAT(lines, ElementsAre(std::pair(base::LogLevel::Warning, std::string("raw"))));
    // Stands after the comparison, so whatever this call logs is not among the expected lines.
    // Without a context a failed assertion throws.
    EXPECT_THROW(kiv::Assert(false), std::exception);
}

using KivInGame = FrameworkTest;

TEST_F(KivInGame, ARayIsALineFromItsStartAlongItsDirection) {
    // The direction also carries the length, so the ray ends at (1, 2) + (3, -1) = (4, 1).
    kiv::DrawRay({1, 2}, {3, -1}, LogColors::kRed, 0, true);
    const engine::DrawList& list = engine::PaintFrame();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Applied from right to left: world to screen, then screen to pixels, the space of the painted
    // vertices.
    const base::Affine toPixels = engine::Screen::ScreenToPixels() * engine::Camera::MainWorldToScreen();
    // The line is a quad. Averaging the two corners at one end cancels its width: 0 and 3 lie at
    // the start, 1 and 2 at the end.
    const auto middle = [&](int first, int second) {
        return (list.Vertices()[first].position + list.Vertices()[second].position) / 2.f;
    };
    EXPECT_LT(base::Distance(middle(0, 3), toPixels.Point({1, 2})), 0.01f);
    EXPECT_LT(base::Distance(middle(1, 2), toPixels.Point({4, 1})), 0.01f);
    EXPECT_EQ(list.Vertices()[0].color, (engine::Pixel{255, 0, 0, 255}));
}

// The game's build has the switch on; this is the same log in a build that has it off.
TEST_F(KivInGame, WithItsSwitchOffTheLogLogsDrawsAndAssertsNothing) {
    using Off = KivLog<false>;
    Off::Log("a");
    Off::LogWarning("b");
    Off::LogError("c");
    Off::LogColor("d", LogColors::kRed);
    Off::LogColorFormat("{0}", std::nullopt, 1);
    Off::LogFormat(base::LogLevel::Error, "{0}", 2);
    Off::LogErrorFormat("{0}", 3);
    Off::LogException(std::runtime_error("e"));
    Off::DrawRay({0, 0}, {1, 1}, LogColors::kRed, 1, false);
    EXPECT_NO_THROW(Off::Assert(false));
    EXPECT_THAT(log.Messages(), testing::IsEmpty());
    // The ray was asked to last a second, so it would still be in this frame if it had been taken.
    EXPECT_THAT(engine::PaintFrame().Vertices(), testing::IsEmpty());
}

TEST(Calendar, DaysTurnAtMidnight) {
    EXPECT_EQ(KivEx::ToDays(DateTime(2024, 1, 1, 23, 59)), 19'723);
    // Noon on the day before 1970 is minus half a day, which is cut towards zero and not down to
    // -1.
    EXPECT_EQ(KivEx::ToDays(DateTime(1969, 12, 31, 12)), 0);
    // Two minutes across midnight count as a passed date; almost 24 hours within one date do not.
    EXPECT_TRUE(KivEx::HasDatePassed(DateTime(2024, 3, 1, 23, 59), DateTime(2024, 3, 2, 0, 1)));
    EXPECT_FALSE(KivEx::HasDatePassed(DateTime(2024, 3, 1, 0, 1), DateTime(2024, 3, 1, 23, 59)));
    // AfterDay takes the later moment first, the reverse of HasDatePassed.
    EXPECT_TRUE(Utils::AfterDay(DateTime(2024, 3, 2, 0, 1), DateTime(2024, 3, 1, 23, 59)));
    // Only the round trip is compared, as the local date in between depends on the machine's time
    // zone.
    EXPECT_EQ(KivEx::ToUnixTimestamp(KivEx::ToLocalDate(1'700'000'000)), 1'700'000'000);
}

TEST(Calendar, AWeekEndsOnTheNextMondayEvenFromAMonday) {
    // A Monday, a Wednesday and a Sunday of one week share one limit, the midnight that begins
    // Monday 8 January. The Monday start thus has almost a week left, the Sunday start one hour.
    for (const DateTime from : {DateTime(2024, 1, 1, 10), DateTime(2024, 1, 3, 10), DateTime(2024, 1, 7, 23)}) {
        EXPECT_FALSE(KivEx::IsPastNextWeek(from, DateTime(2024, 1, 7, 23, 59, 59)));
        EXPECT_TRUE(KivEx::IsPastNextWeek(from, DateTime(2024, 1, 8)));
    }
}

TEST(Calendar, BadInputIsLogged) {
    support::LogCapture log;
    EXPECT_EQ(CommonExtension::TotalSeconds(Utils::ConvertStringToDateTime("1970-01-02 00:00:01")), 86'401);
    EXPECT_EQ(Utils::ConvertStringToDateTime("soon"), DateTime::MinValue());
    EXPECT_TRUE(log.Contains("Invalid format."));
    EXPECT_EQ(KivEx::Clamp(TimeSpan(5), TimeSpan(10), TimeSpan(20)), TimeSpan(10));
    // With the bounds the wrong way round the value comes back unchanged.
    EXPECT_EQ(KivEx::Clamp(TimeSpan(5), TimeSpan(20), TimeSpan(10)), TimeSpan(5));
    EXPECT_TRUE(log.Contains("TimeSpan Clamp Error"));
}

QS_ENUM(eStep, FIRST, MIDDLE, LAST);
QS_ENUM(eSide, NONE = -1, LEFT = 1, RIGHT = 2, TOP = 4);

TEST(EnumExtension, StepsStopOrWrapAtTheEnds) {
    EXPECT_EQ(KivEx::Next(eStep::LAST), eStep::LAST);
    EXPECT_EQ(KivEx::NextLoop(eStep::LAST), eStep::FIRST);
    EXPECT_EQ(KivEx::Prev(eStep::FIRST), eStep::FIRST);
    EXPECT_EQ(KivEx::PrevLoop(eStep::FIRST), eStep::LAST);
    // NONE is declared first and is -1, yet comes last, as in an order by unsigned value, where -1
    // is the largest.
    EXPECT_EQ(KivEx::GetEnumValues<eSide>().back(), eSide::NONE);
}

TEST(EnumExtension, ParsesNamesNumbersAndFlagLists) {
    support::LogCapture log;
    // A text may be a name, a number or a list of flags: LEFT, TOP is 1 | 4 = 5, a value with no
    // name of its own.
    EXPECT_THAT(KivEx::TryParseToEnums<eSide>({"TOP", "2", "LEFT, TOP"}).value(),
                ElementsAre(eSide::TOP, eSide::RIGHT, eSide{5}));
    // One bad text spoils the whole list, although TOP is valid: an empty one, a name in the wrong
    // case or a trailing comma.
    for (const char* text : {"", "top", "LEFT,"}) EXPECT_FALSE(KivEx::TryParseToEnums<eSide>({"TOP", text})) << text;
    EXPECT_TRUE(KivEx::IsFlagSet(eSide{5}, eSide::TOP));
    // Every bit asked for must be set: 5 & 6 is 4, not 6.
    EXPECT_FALSE(KivEx::IsFlagSet(eSide{5}, eSide{6}));
}

TEST(Collections, ListsActAsSets) {
    std::vector<int> list{1, 2, 1, 3};
    EXPECT_FALSE(ListExtension::AddUnique(list, 2));
    // Only the first 1 goes, which leaves 2, 1, 3.
    EXPECT_TRUE(ListExtension::TryRemove(list, 1));
    EXPECT_EQ(ListExtension::MakeListString(list, ", "), "2, 1, 3");
    // An unknown value acts like a place before the first, so its next is the first element. The
    // end does not wrap: after 3 comes the default 0.
    EXPECT_EQ(ListExtension::GetNext(list, 9), 2);
    EXPECT_EQ(ListExtension::GetNext(list, 3), 0);
    EXPECT_EQ(ListExtension::GetPrev(list, 3), 1);
    EXPECT_EQ(ListExtension::GetPrev(list, 9), 0);
    // The list is both the target and the values to remove, so the removal must bear its argument
    // shrinking under it.
    ListExtension::RemoveRange(list, list);
    EXPECT_TRUE(list.empty());
}

TEST(Collections, ASeededShuffleRepeatsAndOutlivesItsSource) {
    const std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The vector passed in is a temporary that is gone after this line, so the shuffle has to hold
    // the elements itself.
    auto shuffled = ListExtension::ShuffleSeed(std::vector(source), 7);
    const std::vector<int> order = shuffled.ToList();
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(source));
    EXPECT_EQ(ListExtension::ShuffleSeed(source, 7).Take(3), std::vector(order.begin(), order.begin() + 3));
    // A second pass over the same object gives another order. The seed repeats an order only from
    // a new shuffle.
    EXPECT_NE(shuffled.ToList(), order);
    EXPECT_TRUE(ListExtension::ShuffleSeed(std::vector<int>{}, 7).ToList().empty());
}

TEST(Collections, InsertOrAddTotals) {
    std::map<int, double> totals;
    DictionaryExtension::InsertOrAdd(totals, 1, 4);
    DictionaryExtension::InsertOrAdd(totals, 1, 3);
    EXPECT_EQ(totals.at(1), 7);
}

TEST(DictionaryCache, AsksAgainOnlyAfterAFailureOrAClear) {
    support::LogCapture log;
    using Cache = DictionaryCache<std::string, std::optional<int>>;
    Cache cache;
    int calls = 0;
    // Fails on its first call and then returns the call count, so the value shows how often the
    // cache has asked.
    const auto secondTry = [&] { return ++calls > 1 ? std::optional(calls) : std::nullopt; };
    EXPECT_FALSE(cache.TryGetValue("a", secondTry));
    EXPECT_TRUE(log.Contains("Cache Fail : return null. Key: a Type : T"));
    EXPECT_EQ(cache.TryGetValue("a", secondTry), 2);
    EXPECT_EQ(cache.TryGetValue("a", secondTry), 2);

    // This cache uses up call 3 and is destroyed on the same line. ClearAll must no longer reach
    // it, and the next question is call 4.
    std::make_unique<Cache>()->TryGetValue("gone before the clear", secondTry);
    DictionaryCacheHandler::ClearAll();
    EXPECT_EQ(cache.TryGetValue("a", secondTry), 4);
}

TEST(Geometry, AnglesLinesAndGrids) {
    EXPECT_FLOAT_EQ(Utils::GetAngleFromTwoPositionXY({1, 1}, {1, 0}), 270);
    // The vectors are opposed, but their raw dot product is -1.001, outside the range of an arc
    // cosine. 179.19 degrees belongs to a cosine of -0.9999, so the result stops just short of
    // 180.
    EXPECT_NEAR(Utils::GetTwoVectorPositiveAngle({1.001f, 0}, {-1, 0}), 179.19, 0.01);
    EXPECT_EQ(Utils::GetIntersectionPoint({0, 1}, {4, 3}, {2, 0}, {2, 9}), Vec2(2, 2));
    // Parallel lines never cross, and the answer is then (0, 0).
    EXPECT_EQ(Utils::GetIntersectionPoint({0, 1}, {1, 1}, {0, 2}, {1, 2}), Vec2(0, 0));
    // Counted in halves, 0.25 is 0.5 and goes to the even 0, while 0.75 is 1.5 and goes to 2
    // halves, which is 1.
    EXPECT_EQ(Utils::SnapToNearestHalf({0.25f, 0.75f}), Vec2(0, 1));
    EXPECT_EQ(Utils::GetGridDistance({0, 0}, {1.3f, 0.2f}), 1.5f);
    // Defence above the damage does not bring it to zero: 100 against 120 still gives 50, and 0.5
    // against nothing is raised to 1.
    EXPECT_EQ(Utils::CalculateDmgAndDef(100, 120), 50);
    EXPECT_EQ(Utils::CalculateDmgAndDef(0.5, 0), 1);
}

TEST(Attributes, AFilePickerWithoutFiltersOffersAllFiles) {
    EXPECT_THAT(FileSelectAttribute().Filters, ElementsAre("All files", "*"));
    EXPECT_THAT(FileSelectAttribute({"Pictures", "*.png"}).Filters, ElementsAre("Pictures", "*.png"));
}

}  // namespace
}  // namespace framework
