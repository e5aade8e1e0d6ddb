#pragma once

#include "game/battle/in_game_manager.h"
#include "game/battle/spawn_registry.h"
#include "game/battle/stats/stat_id.h"
#include "game/battle/units/acter.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/stage.h"
#include "game/support/booted_game_test.h"

namespace game {
class Character;
}

namespace support {

/// Real battles in the booted game. The dome's top is at (0, -2.35) and the hero at (0, -3.4).
class BattleTest : public BootedGameTest {
protected:
    /// Enough for anything to survive a test's worth of fire.
    static constexpr double kTough = 1e9;

    /// A stage of the game, from the first frame of its opening.
    void StartBattle(game::eStageType type, int stage);
    /// A made-up stage, likewise.
    void StartBattle(game::TStage stage);
    /// A battle without waves, levels or an end. Its opening is over, nothing is critical, and the hero holds his fire.
    void StartEmptyField();
    void AwaitOpening();

    static game::Ref<game::InGameManager> Battle() { return game::InGameManager::Inst(); }
    static game::Ref<game::Character> Hero();
    static void SetHeroFiring(bool isFiring);
    /// Places a tower, ready to fire.
    static game::Ref<game::Acter> PlaceTower(game::eTowerType type);
    static void TakeCard(int id);
    /// Gives a unit a stat, as a card would.
    static void Grant(game::Ref<game::Acter> unit, game::eStat stat, double value, double valueSub = 0);

    /// As a wave would spawn it, but here. A health of 0 leaves the row's.
    static game::Ref<game::Enemy> Spawn(int uid, game::Vec2 position, double health = 0);
    /// A plain enemy that stands still.
    static game::Ref<game::Enemy> SpawnDummy(game::Vec2 position, double health = kTough);
    static void Strike(game::Ref<game::IDamageable> target, double damage);
    static const game::UnitList<game::Enemy>& Enemies();
    /// The projectiles of this template that are out now.
    static std::vector<game::Ref<game::Node>> Projectiles(std::string_view name);
};

}  // namespace support
