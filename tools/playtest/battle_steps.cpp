/*
 * Brings a battle into a wanted state by calling the game's managers directly instead of tapping.
 * The steps in the table parse their words and hand over to the functions around them. EnterBattle
 * always goes by way of the lobby, and EnterSandbox builds on it by swapping the real stage for an
 * empty one. Cards go through Take, and kills and dome hits through Strike, so the game's own
 * handling follows. What cannot be done is thrown as a Failure, which ends the step.
 */
#include "playtest/battle_steps.h"

#include <fmt/format.h>

#include "engine/scene/pool.h"
#include "game/battle/session/ability_card_draw_helper.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/session/tower_spawn_manager.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/battle_ui/hud/select_tower_view.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/save/player_model.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using namespace game;

// Dealt as an ordinary hit. Health is not set to zero directly, so a death takes the same path as
// in play.
constexpr double kOverkill = 1e15;

// Turns a step used outside a battle into a readable failure before anything touches the manager.
Ref<InGameManager> Battle() {
    if (!InGameManager::IsPlaying()) throw Failure("no battle is running");
    return InGameManager::Inst();
}

Ref<Acter> Unit(const std::string& type) {
    const Ref<Acter> unit = Battle()->BattleMode()->FindTower(Named<eTowerType>(type));
    if (!unit) throw Failure(type + " is not placed");
    return unit;
}

void Strike(IDamageable& target, Vec2 point, double amount) {
    Damage hit({}, {}, amount);
    // The dome's guard must not shrink the percentage that hit-dome asks for, and KillAllEnemies
    // has to reach stealthed enemies too.
    hit.IgnoreDomeDamageGuard = hit.CanHitStealth = true;
    target.Hit(hit, point);
}

eStageType StageTypeIn(const Words& words) {
    return words.Has(0) ? Named<eStageType>(words[0]) : eStageType::NORMAL;
}

/// As if it had been picked: it is in force, and the HUD shows it.
void Take(const TTowerAbility& card) {
    Battle()->AddAbility(card);
    HudTowerBar()->ReceiveCard(card.tower_type);
}

void TakeCards(Driver&, const Words& words) {
    const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(words.Int(0));
    if (!card) throw Failure("there is no such card");
    // The same card is taken again and again, once if no count is given and not at all for zero or
    // less.
    for (int left = words.Int(1, 1); left > 0; --left) Take(*card);
}

void SpawnAt(Driver&, const Words& words) {
    const Ref<Enemy> enemy = SpawnEnemy(words.Int(0));
    // A position needs both coordinates, so X alone is ignored. The words go by place, so a health
    // can only be given after a point.
    if (words.Has(2)) enemy->SetPosition({words.Number(1), words.Number(2)});
    if (words.Has(3)) enemy->ResetHealth(words.Number(3));
}

void HitDome(Driver&, const Words& words) {
    const Ref<Dome> dome = Battle()->Dome();
    // The percentage is of full health, not of what is left: with a maximum of 2000, 25 makes a
    // hit of 500 whatever came before. It lands on the dome's surface at x = 0.
    Strike(*dome, {0, Battle()->GetYOnDome(0)}, dome->MaxHealth() * words.Number(0) / 100);
}

void Win(Driver& driver, const Words&) {
    // The first spawn is awaited so that the skip acts on waves that are already running.
    driver.Await("the waves", [] { return Facade::InGameData()->SpawnCount > 0; }, kPatienceSeconds);
    Battle()->EnemySpawner()->SkipToLastWave();
    // This condition also does the work each time it is asked. Queued and open card choices would
    // hold the battle up, so they are dropped, and whatever has spawned since is killed. Popups
    // are closed only while the battle runs, or the result popup would go with them. The end is
    // read again afterwards, as this very round's kills may have brought it.
    const auto hasWon = [] {
        Battle()->BattleMode()->ClearAbilityPopupQueues();
        if (!Battle()->IsGameEnded) PopupManager::CloseAll();
        KillAllEnemies();
        return Battle()->IsGameEnded;
    };
    driver.Await("the last kill", hasWon, 120);
}

void ExpectResult(Driver& driver, const Words& words) {
    const bool isWin = words[0] == "win";
    const auto isShown = [isWin] {
        if (Battle()->Stage()->type != eStageType::SHIELD_DUNGEON) {
            return PopupManager::IsOpened(isWin ? ePopupType::STAGE_CLEAR : ePopupType::STAGE_FAIL);
        }
        // One popup shows both results, but only a win leaves the dome standing and the field empty.
        const bool isSwept = Battle()->Dome()->IsAlive() && engine::Pool::Get("ENEMY").SpawnedCount() == 0;
        // A dome that stands with 3 enemies left is not swept, which fits an expected loss. If the
        // other result is shown, the condition stays false until the wait runs out.
        return PopupManager::IsOpened(ePopupType::SHIELD_DUNGEON_RESULT) && isSwept == isWin;
    };
    driver.Await("the result of a " + words[0], isShown, kPatienceSeconds);
}

void ExpectLobby(Driver& driver, const Words&) {
    // Both are asked, since during a change of scene one may hold before the other.
    const auto isInLobby = [] { return Facade::CurrentSceneType == eSceneType::LOBBY && !InGameManager::IsPlaying(); };
    driver.Await("the lobby", isInLobby, kPatienceSeconds);
}

void Retry(Driver&, const Words&) {
    // The level is read from the running battle, so this has to come before the restart.
    Facade::SetCurrentStage(Battle()->Stage()->level);
    UniversalSceneHandler::RestartInGame();
}

// Words are counted after the step's name: in "tower TOWER1 3", word 0 is TOWER1 and word 1 is 3.
const ScriptStep kSteps[] = {
    {"battle [STAGE_TYPE] [STAGE]", "Starts a battle from anywhere, without tutorials or energy",
     [](Driver& driver, const Words& words) { EnterBattle(driver, StageTypeIn(words), words.Int(1, 1)); }},
    {"sandbox [STAGE_TYPE]", "Starts a battle without waves, and waits out its opening",
     [](Driver& driver, const Words& words) { EnterSandbox(driver, StageTypeIn(words)); }},
    {"tower TOWER_TYPE [CARDS]", "Places a tower unless it stands, and gives it that many random cards",
     [](Driver&, const Words& words) {
         PlaceTower(Named<eTowerType>(words[0]));
         UpgradeTower(Named<eTowerType>(words[0]), words.Int(1));
     }},
    {"card ID [COUNT]", "Takes an ability card", TakeCards},
    {"stat TOWER_TYPE STAT VALUE [SUB]", "Gives a placed unit a stat, as a card would",
     [](Driver&, const Words& words) {
         Unit(words[0])->StatModule->Controller.AddStat(Named<eStat>(words[1]), words.Number(2), words.Number(3),
                                                        "ability");
     }},
    {"player-stat STAT VALUE [SUB]", "Gives the player a stat, for the battles to come",
     [](Driver& driver, const Words& words) {
         // A script may call this early, and the next line reaches the stats through the player,
         // so the player has to be there first.
         AwaitPlayer(driver);
         Facade::Player->StatModule.Controller->AddStat(Named<eStat>(words[0]), words.Number(1), words.Number(2),
                                                        "playtest");
     }},
    {"hold-fire", "Stops the hero until the next battle",
     [](Driver&, const Words&) { Unit("HERO")->BeginActivePhase(); }},
    {"enemy UID [X] [Y] [HEALTH]", "Spawns an enemy as a wave would, or at a point of the world", SpawnAt},
    {"kill-enemies", "Kills every enemy on the field", [](Driver&, const Words&) { KillAllEnemies(); }},
    {"hit-dome PERCENT", "Takes that much of the dome's full health; 100 loses the battle", HitDome},
    {"win", "Skips to the last wave and kills it. The result follows the slow motion", Win},
    {"expect-result win|loss", "Waits for the battle's result popup", ExpectResult},
    {"retry", "Starts the same stage again, without the lobby between", Retry},
    {"expect-lobby", "Waits until the game is in the lobby, with no battle running", ExpectLobby},
};

}  // namespace

void EnterBattle(Driver& driver, eStageType type, int stage) {
    RunStep(driver, "skip-tutorials");
    RunStep(driver, "started");
    // A running battle is left first, so that every battle starts from the lobby, whatever the
    // script did before.
    if (InGameManager::IsPlaying()) UniversalSceneHandler::GoToLobbyFromInGame();
    // The lobby shows what is pending, such as a level gained, before a player could reach the start button. Skipping
    // that would leave its popup to open over the battle and hold back every card.
    RunStep(driver, "expect-lobby");
    RunStep(driver, "close-popups");
    Facade::CurrentStageType = type;
    // GoToInGame takes no arguments, so type and stage must both be set by now. An unknown stage
    // fails here, before the scene changes.
    if (!Facade::SetCurrentStage(stage)) throw Failure(fmt::format("there is no stage {}", stage));
    UniversalSceneHandler::GoToInGame();
}

void EnterSandbox(Driver& driver, eStageType type) {
    // The manager starts only what the tables hold, so a real stage makes way before its first frame.
    EnterBattle(driver, type, 2);
    // Only level, id and type are filled in; the level is that of the stage just entered. The rest
    // keeps its defaults, which leaves no waves to spawn.
    const auto empty = std::make_shared<TStage>(TStage{.level = 2, .id = 2, .type = type});
    // What the real stage has set up is cleared before StartGame, or its towers and enemies would
    // carry over into the sandbox. The HUD is set up again last, once the new battle stands.
    Battle()->BattleMode()->OnDispose();
    EnemySpawnManager::Inst()->Initialize();
    TowerSpawnManager::Inst()->DespawnAll();
    Battle()->StartGame(empty);
    InGameUIManager::Inst()->Init();

    // Like the condition in Win, this one acts whenever it is asked: it throws away the opening's
    // card choices until input is free. Nothing is picked, so the sandbox starts without cards
    // from them.
    const auto isOpen = [] {
        Battle()->BattleMode()->ClearAbilityPopupQueues();
        PopupManager::CloseAll();
        return !Character::IsInputBlocked;
    };
    driver.Await("the opening", isOpen, kPatienceSeconds);
}

void PlaceTower(eTowerType type) {
    // A tower that stands is left alone, so repeating the call adds no card.
    if (Battle()->BattleMode()->FindTower(type)) return;
    // A tower is placed by taking a card of its type, and the first in the list will do.
    for (const TTowerAbility* card : AbilityCardDrawHelper::GetAbilityList(true, /*ignoreLocks=*/true)) {
        if (card->tower_type == type) return Take(*card);
    }
    throw Failure(base::EnumName(type) + " cannot be placed");
}

void UpgradeTower(eTowerType type, int cards) {
    for (; cards > 0; --cards) {
        // The list is fetched anew for each card, since the one just taken can change what may be
        // drawn next.
        CardList pool = AbilityCardDrawHelper::GetAbilityList(false, /*ignoreLocks=*/true);
        // Other towers' cards go before the pick, so the weights compete within this tower only.
        std::erase_if(pool, [type](const TTowerAbility* card) { return card->tower_type != type; });
        const TTowerAbility* card = AbilityCardDrawHelper::WeightedPick(pool);
        // Cards taken before this point stay in force: asked for 12 with 9 to be had, the tower
        // gets 9 and then the step fails.
        if (!card) throw Failure(base::EnumName(type) + " has run out of cards");
        Take(*card);
    }
}

Ref<Enemy> SpawnEnemy(int uid) {
    // The table is keyed by text: 11001 becomes "enemy_11001".
    const TEnemy* row = Facade::Spec()->TEnemy().Get(fmt::format("enemy_{}", uid));
    if (!row) throw Failure(fmt::format("there is no enemy {}", uid));
    const Ref<EnemySpawner> spawner = Battle()->EnemySpawner();
    // Bosses have a spawn call of their own, so the role in the table decides.
    return row->role == eUnitRole::E_BOSS ? spawner->SpawnBossOne(*row) : spawner->SpawnOne(*row);
}

void KillAllEnemies() {
    // The enemies are gathered into a separate list first, because killing them may change the
    // spawner's own while it is walked.
    EnemyList enemies;
    Battle()->EnemySpawner()->FindAliveEnemies(enemies);
    for (const Ref<Enemy> enemy : enemies) {
        // Asked again just before the hit, as an earlier death in this loop may have taken this
        // enemy along.
        if (!enemy->IsDead()) Strike(*enemy, enemy->Position(), kOverkill);
    }
}

}  // namespace playtest
