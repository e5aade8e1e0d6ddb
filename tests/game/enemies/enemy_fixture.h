/*
 * Sets up a battle on an empty field and gives the tests short calls for placing enemies, hurting
 * them and letting time pass. A test makes a row, may adjust it, and spawns from it, then steps
 * the engine and reads the enemy or the dome. The real game data gives only the prefab name and
 * role. The made-up rows belong to the fixture because enemies and buffs keep pointing to them
 * while the battle runs.
 */
#pragma once

#include <deque>

#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"
#include "game/support/battle_test.h"

namespace game {

// Row looks up the real template as "enemy_" plus this number, so each value must match the game
// data. Names without a number count on from the one above: kShatterstar is 11002, and a name put
// in the middle shifts those after it.
enum EnemyUid {
    kMeteorite = 11001,
    kShatterstar,
    kFireMeteorite,
    kCube,
    kScout,
    kGolem = 13001,
    kComet,
    kBeetle = 21001,
    kStinger,
    kBat,
    kSilkHunter,
    kBiotick,
    kMantis = 23001,
    kMoth,
    kRaider = 31002,
    kShadowFighter,
    kReaper,
    kDrill,
    kSpecter = 33001,
    kVessel,
    kEnergyVirus = 41002,
    kRapidVirus,
    kPhantomVirus,
    kPathogenic = 43001,
    kStar,
    kSwiftFish = 51001,
    kBonebladeFish,
    kCrab,
    kAngler,
    kSquid = 53001,
};

/// An empty field for the real templates with made-up rows, so that tuning the game breaks no test. Every such enemy
/// has 1000 health, comes straight down at one unit a second and attacks for 100 every 2 s.
class EnemyTest : public support::BattleTest {
protected:
    using Skills = std::vector<std::pair<eEnemySkillStat, double>>;

    // The game's enemies point into the made-up rows until it ends, so it ends before they go.
    ~EnemyTest() override { support::BootedGameTest::Kill(); }

    void SetUp() override {
        BattleTest::SetUp();
        StartEmptyField();
        Battle()->Dome()->SetMaxHealth(kTough);
        Battle()->Dome()->SetHealth(kTough);
    }

    // Hands back a reference so that a test can still change the row, its move_type for instance,
    // before spawning from it.
    TEnemy& Row(int uid, Skills skills = {}) {
        const TEnemy& real = *Facade::Spec()->TEnemy().Get("enemy_" + std::to_string(uid));
        TEnemy& row = _rows.emplace_back(TEnemy{.uid = uid,
                                                .prefab_name = real.prefab_name,
                                                .role = real.role,
                                                .speed = 10,
                                                .attack = 100,
                                                .attack_delay = 2,
                                                .hp = 1000});
        // Pads a short list with zeroed pairs, since all five slots are read below; a sixth skill
        // would be dropped without a word.
        skills.resize(5);
        std::tie(row.skill_1, row.skill_value_1) = skills[0];
        std::tie(row.skill_2, row.skill_value_2) = skills[1];
        std::tie(row.skill_3, row.skill_value_3) = skills[2];
        std::tie(row.skill_4, row.skill_value_4) = skills[3];
        std::tie(row.skill_5, row.skill_value_5) = skills[4];
        return row;
    }

    Ref<Enemy> Spawn(const TEnemy& row, Vec2 position = {0, 3}) { return Battlefield::SpawnEnemy(row, position); }
    Ref<Enemy> Spawn(int uid, Vec2 position = {0, 3}) { return Spawn(Row(uid), position); }

    void Buff(Ref<Enemy> enemy, TBuff row) { enemy->BuffModule().RegisterBuff({&_buffRows.emplace_back(row), {}}); }

    static void PutOnDome(Ref<Enemy> enemy) { enemy->SetPosition({0, Battlefield::RimY(0)}); }

    /// With a shot of the hero's.
    static void Kill(Ref<Enemy> enemy) { enemy->Hit(Damage(Hero(), {}, kTough), enemy->Position()); }

    void Run(double seconds) { _engine->StepSeconds(seconds); }
    static EnemyList Living() { return {Enemies().begin(), Enemies().end()}; }
    // Counts from the health given in SetUp, and over the whole test: with several cases, take the
    // difference.
    static double DomeLoss() { return kTough - Battle()->Dome()->Health(); }

private:
    // A deque, since emplace_back leaves the earlier elements where they are, and pointers to them
    // stay good.
    std::deque<TEnemy> _rows;
    std::deque<TBuff> _buffRows;
};

}  // namespace game
