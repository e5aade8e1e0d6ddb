#include "base/math.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace base {
namespace {

TEST(Math, CastsSaturateAndHalvesGoToEven) {
    EXPECT_EQ(SaturateCast<int>(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturateCast<int64_t>(-kInfinity), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturateCast<int>(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToEven(0.125, 2), 0.12);
}

TEST(Math, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350.f, 10.f), 20.f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10.f, 300.f, 30.f), -20.f);
    EXPECT_FLOAT_EQ(HeadingOf(kLeft), 90.f);
    EXPECT_EQ(Normalized({1e-7f, 0.f}), Vec2{});
}

TEST(Math, AnInverseUndoesItsTransform) {
    const Affine transform = Affine::From({3.f, -2.f}, 90.f, {2.f, -0.5f});
    EXPECT_LT(Distance(transform.Point({1.f, 2.f}), {4.f, 0.f}), 1e-5f);
    EXPECT_LT(Distance(transform.Inverse().Point({4.f, 0.f}), {1.f, 2.f}), 1e-5f);
}

TEST(Color, ReadsHtmlNotation) {
    EXPECT_EQ(Color::Parse("#4DA6FF"), Color::FromRgb(0x4DA6FF));
    EXPECT_EQ(Color::Parse("#F000"), Color::Parse("red")->WithAlpha(0.f));
    for (const char* broken : {"", "#", "#12", "#12345", "#GG0000", "4DA6FF"}) EXPECT_FALSE(Color::Parse(broken));
}

TEST(Random, FirstDrawsOfConsecutiveSeedsAreSpreadEvenly) {
    int counts[10] = {};
    for (uint64_t seed = 0; seed < 10'000; ++seed) ++counts[Random(seed).Range(0, 10)];
    for (const int count : counts) EXPECT_NEAR(count, 1'000, 120);
    EXPECT_EQ(Random(1).Range(0, 0), 0);
}

}  // namespace
}  // namespace base
