/*
 * Starts battles in the booted game and gives tests direct control over the towers, cards, enemies
 * and hits in them. The StartBattle overloads build on each other: a made-up stage first opens a
 * real one and then takes its place, and the empty field is a made-up stage with its opening
 * played out. The other helpers act on the running battle through its singletons, so a battle must
 * have been started before they are called.
 */
#include "game/support/battle_test.h"

#include "base/format.h"
#include "engine/scene/pool.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/session/tower_spawn_manager.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/character.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"
#include "game/shell/universal_scene_handler.h"

namespace support {

using namespace game;

// Boots the game only if no engine exists, and leaves a running battle first, so one test can
// start several battles in turn.
void BattleTest::StartBattle(eStageType type, int stage) {
    if (!_engine) EnterLobby();
    if (InGameManager::IsPlaying()) UniversalSceneHandler::GoToLobbyFromInGame();
    Facade::CurrentStageType = type;
    ASSERT_TRUE(Facade::SetCurrentStage(stage));
    UniversalSceneHandler::GoToInGame();
}

void BattleTest::StartBattle(TStage stage) {
    // The manager starts only what the tables hold, so a real stage makes way before its first frame.
    StartBattle(stage.type, 2);
    // The real stage's mode, enemy spawning and towers are cleared before StartGame, or they would
    // linger in the made-up battle.
    Battle()->BattleMode()->OnDispose();
    EnemySpawnManager::Inst()->Initialize();
    TowerSpawnManager::Inst()->DespawnAll();
    Battle()->StartGame(std::make_shared<TStage>(std::move(stage)));
    InGameUIManager::Inst()->Init();
}

void BattleTest::StartEmptyField() {
    StartBattle(TStage{.level = 2, .id = 2});
    StatController& player = *Facade::Player->StatModule.VolatileController;
    // Adding the negative of the current value brings the rate to zero: 0.05 gets -0.05.
    player.AddStat(eStat::CRI_RATE, -player.Value(eStat::CRI_RATE), 0, "test");
    AwaitOpening();
    SetHeroFiring(false);
}

void BattleTest::AwaitOpening() {
    ASSERT_TRUE(RunUntil([] { return !Character::IsInputBlocked; }));
}

Ref<Character> BattleTest::Hero() {
    return Battle()->BattleMode()->FindTower(eTowerType::HERO).As<Character>();
}

void BattleTest::SetHeroFiring(bool isFiring) {
    // This switches off the whole hero component, not just his weapon.
    Hero()->SetEnabled(isFiring);
}

Ref<Acter> BattleTest::PlaceTower(eTowerType type) {
    // Card ids are spaced 100 apart by tower type, so a type of value 3 takes card 1000301.
    TakeCard(1'000'001 + 100 * static_cast<int>(type));
    const Ref<Acter> tower = Battle()->BattleMode()->FindTower(type);
    tower->SetInitialCooldownProgress(1);
    return tower;
}

void BattleTest::TakeCard(int id) {
    const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(id);
    if (!card) throw std::invalid_argument(base::Format("There is no card {0}.", id));
    Battle()->AddAbility(*card);
}

void BattleTest::Grant(Ref<Acter> unit, eStat stat, double value, double valueSub) {
    unit->StatModule->Controller.AddStat(stat, value, valueSub, "ability");
}

Ref<Enemy> BattleTest::Spawn(int uid, Vec2 position, double health) {
    const TEnemy* row = Facade::Spec()->TEnemy().Get(base::Format("enemy_{0}", uid));
    if (!row) throw std::invalid_argument(base::Format("There is no enemy {0}.", uid));
    const Ref<EnemySpawner> spawner = Battle()->EnemySpawner();
    // Bosses have their own spawn path. Position and health are set afterwards, so they replace
    // what the spawner chose.
    const Ref<Enemy> enemy = row->role == eUnitRole::E_BOSS ? spawner->SpawnBossOne(*row) : spawner->SpawnOne(*row);
    enemy->SetPosition(position);
    if (health > 0) enemy->ResetHealth(health);
    return enemy;
}

Ref<Enemy> BattleTest::SpawnDummy(Vec2 position, double health) {
    constexpr int kMeteorite = 11001;
    const Ref<Enemy> dummy = Spawn(kMeteorite, position, health);
    dummy->PauseMovement();
    return dummy;
}

void BattleTest::Strike(Ref<IDamageable> target, double damage) {
    Damage hit({}, {}, damage);
    // The target must also be an engine component, since its own position serves as the point of
    // impact.
    target->Hit(hit, target.As<engine::Component>()->Position());
}

const UnitList<Enemy>& BattleTest::Enemies() {
    return EnemySpawnManager::Inst()->ListAllUnit;
}

std::vector<Ref<Node>> BattleTest::Projectiles(std::string_view name) {
    std::vector<Ref<Node>> out = engine::Pool::Get("MISSILE").Spawned();
    // Filters a copy of the pool's list, so the pool itself is untouched.
    std::erase_if(out, [name](Ref<Node> node) { return node->Name() != name; });
    return out;
}

}  // namespace support
