/*
 * Checks rounding, angles, transforms, the radius search, colour parsing and the random generator,
 * mainly at the edges where results could tie or drift.
 */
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
    // 0.125 has an exact binary form, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(RoundToEven(0.125, 2), 0.12);
}

TEST(Math, AnglesTakeTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350.f, 10.f), 20.f);
    // From 10 to 300 the short way is 70 backwards, so a step of 30 ends at -20, which is not
    // wrapped to 340.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10.f, 300.f, 30.f), -20.f);
    EXPECT_FLOAT_EQ(HeadingOf(kLeft), 90.f);
    EXPECT_EQ(Normalized({1e-7f, 0.f}), Vec2{});
}

TEST(Math, AnInverseUndoesItsTransform) {
    const Affine transform = Affine::From({3.f, -2.f}, 90.f, {2.f, -0.5f});
    // Scale comes first, then rotation, then position: (1, 2) becomes (2, -1), then (1, 2), then
    // (4, 0).
    EXPECT_LT(Distance(transform.Point({1.f, 2.f}), {4.f, 0.f}), 1e-5f);
    EXPECT_LT(Distance(transform.Inverse().Point({4.f, 0.f}), {1.f, 2.f}), 1e-5f);
}

// Four at a time must answer as Distance does, on the rim too, where rounding decides, and for every length of tail.
TEST(Math, PointsWithinARadiusAreThoseThatDistanceFindsThere) {
    Random random(7);
    const Vec2 centre{0.3f, -1.7f};
    for (const float radius : {1.25f, 0.f, std::nanf("")}) {
        for (std::size_t count = 0; count <= 9; ++count) {
            std::vector<Vec2> points;
            for (std::size_t i = 0; i < count; ++i) {
                const Vec2 onRim = centre + Rotate(kRight, random.Range(0.f, 360.f)) * radius;
                points.push_back(i % 3 == 0   ? onRim
                                 : i % 3 == 1 ? Vec2{std::nextafter(onRim.x, 9.f), onRim.y}
                                              : centre + Vec2{random.Range(-2.f, 2.f), 0.f});
            }
            if (count > 4) points[4] = {std::nanf(""), 0.f};
            if (count > 5) points[5] = {kInfinity, 0.f};
            // The 99 shows that IndicesWithin appends and keeps what the list held.
            std::vector<uint32_t> expected, found{99};
            for (std::size_t i = 0; i < count; ++i) {
                // Written as "not greater" so that NaN counts as inside: a NaN point is found at
                // each radius, and a NaN radius finds all points.
                if (!(Distance(points[i], centre) > radius)) expected.push_back(static_cast<uint32_t>(i));
            }
            expected.insert(expected.begin(), 99);
            IndicesWithin(points, centre, radius, found);
            EXPECT_EQ(found, expected) << "radius " << radius << ", " << count << " points";
        }
    }
}

TEST(Color, ReadsHtmlNotation) {
    EXPECT_EQ(Color::Parse("#4DA6FF"), Color::FromRgb(0x4DA6FF));
    // Four digits are red, green, blue and alpha, so this is red at alpha zero.
    EXPECT_EQ(Color::Parse("#F000"), Color::Parse("red")->WithAlpha(0.f));
    for (const char* broken : {"", "#", "#12", "#12345", "#GG0000", "4DA6FF"}) EXPECT_FALSE(Color::Parse(broken));
}

TEST(Random, FirstDrawsOfConsecutiveSeedsAreSpreadEvenly) {
    int counts[10] = {};
    for (uint64_t seed = 0; seed < 10'000; ++seed) ++counts[Random(seed).Range(0, 10)];
    // The standard deviation is about 30, so 120 leaves ample room, and fixed seeds give the same
    // counts each run.
    for (const int count : counts) EXPECT_NEAR(count, 1'000, 120);
    EXPECT_EQ(Random(1).Range(0, 0), 0);
}

}  // namespace
}  // namespace base
