#include <gmock/gmock.h>

#include "game/economy/passes/pass_data.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/screens/calendars/popup_attendance_7day.h"
#include "game/screens/passes/pass_panel.h"
#include "game/support/player_test.h"

namespace game {
namespace {

using PassScreens = support::PlayerTest;

// The Guardian's Pact reaches level 1 at 21 experience, level 2 at 44 and level 3 at 69.
TEST_F(PassScreens, TheGaugeBetweenTwoLevelsFillsWithTheExperienceOfTheLowerOne) {
    const std::vector<const TPassLevel*> levels = SpecExtension::GetByPassId(Facade::Spec()->TPassLevel(), 3);
    ASSERT_GE(levels.size(), 3u);
    ASSERT_EQ(levels[0]->exp, 21);
    ASSERT_EQ(levels[1]->exp, 44);
    const int last = static_cast<int>(levels.size()) - 1;

    struct Case {
        int exp;
        int index;
        float fill;
    };
    const Case cases[] = {
        {10, 0, 0},                // below the first level, nothing is filled
        {21, 0, 0},                // just reached
        {30, 0, 9.f / 23.f},       // part of the way to the next level
        {30, 1, 0},                // the next level is above
        {44, 0, 1},                // a level passed is full
        {44, -1, 0},               // nothing comes before the first row
        {1'000'000, last, 0},      // the last row has no segment after it
        {1'000'000, last - 1, 1},  // and the one before it is full
    };
    PassData pass;
    pass.PassId = 3;
    for (const auto& [exp, index, fill] : cases) {
        pass.CurrentExp = exp;
        EXPECT_FLOAT_EQ(PassPanel::GaugeFill(&pass, levels, index), fill) << "exp " << exp << ", row " << index;
    }
    EXPECT_EQ(PassPanel::GaugeFill(nullptr, levels, 0), 0);
}

// The last milestone of the first week asks for 560 points.
TEST_F(PassScreens, TheWeeksGaugeIsThePointsOverTheLastMilestone) {
    const std::pair<int, float> cases[] = {{0, 0}, {140, 0.25f}, {560, 1}, {900, 1}};
    for (const auto& [points, value] : cases) EXPECT_FLOAT_EQ(PopupAttendance7Day::GaugeValue(points), value);
}

}  // namespace
}  // namespace game
