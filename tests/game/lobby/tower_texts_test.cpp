/*
 * Compares tower wording with the tower's own data: an announced gain must match the stat read
 * after levelling up, and a falling cooldown must carry a minus. Level is changed by hand, and
 * UpdateMetaData follows each time before any text is read.
 */
#include "game/lobby/tower/tower_texts.h"

#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/player_tower.h"
#include "game/support/player_test.h"

namespace game {
namespace {

using TowerWording = support::PlayerTest;

TEST_F(TowerWording, TheAnnouncedGainIsWhatTheNextLevelBrings) {
    TowerData& tower = *Data().Tower->Get(eTowerType::TOWER2);
    const auto damage = [&] { return std::stod(TowerTexts::GetStatValue(tower, eStatType::ExplosionDamage)); };
    while (!tower.IsMaxLevel()) {
        const double promised = damage() + std::stod(TowerTexts::GetUpgradeDiff(tower, eStatType::ExplosionDamage));
        ++tower.Level;
        tower.UpdateMetaData();
        // The promise adds two figures parsed from display text, so a difference of up to 1 is
        // accepted.
        EXPECT_NEAR(damage(), promised, 1) << "at level " << tower.Level;
    }
    // std::stod would throw on this empty text, so the loop has to stop at the top level.
    EXPECT_EQ(TowerTexts::GetUpgradeDiff(tower, eStatType::ExplosionDamage), "");
}

TEST_F(TowerWording, AShorterCooldownReadsAsAMinus) {
    TowerData& tower = *Data().Tower->Get(eTowerType::TOWER3);
    // One below level 5, whose milestone row is looked up further down.
    tower.Level = 4;
    tower.UpdateMetaData();
    EXPECT_TRUE(TowerTexts::GetUpgradeDiff(tower, eStatType::CoolTime).starts_with("-"));

    const auto* milestone = SpecExtension::GetByLevel(Facade::Spec()->TTowerLevelUp(), eTowerType::TOWER3, 5);
    EXPECT_NE(TowerTexts::DescribeLevel(*milestone).find("Cooldown -"), std::string::npos);
}

}  // namespace
}  // namespace game
