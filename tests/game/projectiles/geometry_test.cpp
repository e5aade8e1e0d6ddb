/*
 * Checks missile geometry and the argument lookup of missile rows by calling them directly on
 * small tables of inputs and expected results, without a booted game.
 */
#include <gtest/gtest.h>

#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_helpers.h"
#include "game/projectiles/towers/tower10_missiles.h"

namespace game {
namespace {

TEST(MissileGeometry, AFanWidensWithItsShotsUpToItsLimit) {
    // The spread is 45 degrees for two shots, grows by 15 for each further one and stops at 120.
    // Three shots span 60 and stand 30 apart; nine would span 150, are held to 120 and stand 15
    // apart.
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {}}, {1, {0}}, {2, {-22.5f, 22.5f}}, {3, {-30, 0, 30}}, {9, {-60, -45, -30, -15, 0, 15, 30, 45, 60}}};
    // Shared by all cases, so each call has to replace what the last one left.
    std::vector<float> angles;
    for (const auto& [count, expected] : cases) {
        MissileAngleHelper::FillIndividualAngles(angles, count, 45, 15, 120);
        EXPECT_EQ(angles, expected);
    }
}

TEST(MissileGeometry, ABeamEndsOnTheFirstEdgeAhead) {
    const base::Rect view{{-3, -5}, {3, 5}};
    // The slanted beam meets the left edge after 5 units, well before the top, and normals point
    // back into the view. An edge the beam starts on is passed over, no direction leaves the end
    // at the origin, and a beam heading away from outside runs 1000 units without a normal.
    const struct {
        Vec2 origin, direction, end, normal;
    } cases[] = {
        {{1, -4}, {0, 1}, {1, 5}, {0, -1}},        {{1, -4}, {1, 0}, {3, -4}, {-1, 0}},
        {{0, -4}, {-0.6f, 0.8f}, {-3, 0}, {1, 0}}, {{0, 5}, {0, -1}, {0, -5}, {0, 1}},
        {{1, 2}, {0, 0}, {1, 2}, {0, 0}},          {{0, 6}, {0, 1}, {0, 1006}, {0, 0}},
    };
    for (const auto& beam : cases) {
        const BeamEnd end = CameraBoundsAnchor::ResolveDirectionalEndPoint(beam.origin, beam.direction, view);
        EXPECT_LT(base::Distance(end.point, beam.end), 1e-4f);
        EXPECT_EQ(end.normal, beam.normal);
    }
}

TEST(MissileGeometry, TheRailgunLeadsItsTarget) {
    // The slug leaves the origin at speed 5 for a target at (0, 4). Head on at 5, the gap closes
    // in 0.4 s at (0, 2); at 15 it takes 0.2 s and ends at (0, 1). An uncatchable target is aimed
    // at where it stands.
    const struct {
        Vec2 velocity, aim;
    } cases[] = {
        {{3, 0}, {3, 4}},    // a 3-4-5 triangle, after one second
        {{0, -5}, {0, 2}},   // head on at the slug's own speed
        {{0, -15}, {0, 1}},  // faster than the slug, but coming
        {{9, 0}, {0, 4}},    // not to be caught
    };
    for (const auto& target : cases) {
        EXPECT_LT(base::Distance(Missile_Tower10::InterceptPoint({0, 0}, 5, {0, 4}, target.velocity), target.aim),
                  1e-4f);
    }
}

TEST(MissileRow, TheFirstOfAllSevenSlotsAnswers) {
    TTowerMissile row{};
    // The second slot holds no argument, so its 0 must win over the 9 in the third. The fallback
    // of -1 is left for a stat in no slot and for a null row.
    row.stat_b = row.stat_c = eStat::KNOCKBACK;
    row.arg_c = 9;
    row.stat_g = eStat::ATK_DURATION;
    row.arg_g = 4;
    row.arg_g_s = 5;

    using namespace TTowerMissileExtensions;
    EXPECT_EQ(GetArg(&row, eStat::KNOCKBACK, -1), 0);
    EXPECT_EQ(GetArg(&row, eStat::ATK_DURATION, -1), 4);
    EXPECT_EQ(GetArgSub(&row, eStat::ATK_DURATION, -1), 5);
    EXPECT_EQ(GetArg(&row, eStat::ATK, -1), -1);
    EXPECT_EQ(GetArg(nullptr, eStat::KNOCKBACK, -1), -1);
}

}  // namespace
}  // namespace game
