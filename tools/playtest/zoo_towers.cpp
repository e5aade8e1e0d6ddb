// `playtest zoo towers`: every card is played in the same seeded battle twice, once with it and once without, with
// what it needs given in both. A card that leaves the battle exactly as it was does nothing.

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <set>

#include "engine/engine.h"
#include "engine/scene/pool.h"
#include "framework/module/time_system.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "playtest/battle_steps.h"
#include "playtest/driver.h"
#include "playtest/player_steps.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kCrowd = 24;
/// A crowd that takes a while to kill, and one that a tower of low rank kills often, for the cards that act on a kill.
constexpr double kCrowdHealths[] = {700, 300};
constexpr int kFrames = 900;
constexpr int kKinds[] = {11001, 21001, 31002, 41001, 51001};
constexpr double kDomeHealth = 1e9;
constexpr std::string_view kDomeSkills[] = {"DOME_MINE_DMG_PCT 100",
                                            "DOME_FLAME_DMG_PCT 100",
                                            "DOME_CONTACT_ATK_DMG_PCT 100",
                                            "DOME_SKILL_SMOKE 50",
                                            "DOME_SKILL_ICE 50",
                                            "DOME_SKILL_PULSE 100",
                                            "DOME_SKILL_TEMPEST 100",
                                            "DOME_SKILL_TEMPEST_PROC_CHANCE 100"};

/// What a battle leaves behind that a card could change.
struct Outcome {
    uint64_t digest = 0;

    void Mix(double value) {
        constexpr uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
        digest = (std::rotl(digest, 23) ^ std::bit_cast<uint64_t>(value)) * kOddMultiplier;
    }
};

class TowerZoo {
public:
    explicit TowerZoo(const Arguments& arguments) : _seed(arguments.Seed()), _driver(arguments.Options()) {
        RunStep(_driver, "skip-tutorials");
        RunStep(_driver, "started");
    }

    /// The tower with what the card needs, and the card itself too if `withCard`.
    Outcome Play(const TTowerAbility& card, bool withCard, double health) {
        return Play(health, [&] {
            GiveNeeds(card);
            if (withCard) TakeCard(card);
        });
    }

    /// Every card of the tower at once, for what only cards together start.
    void PlayAll(eTowerType type) {
        Play(kCrowdHealths[0], [&] {
            PlaceTower(type);
            for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
                if (card.tower_type == type) TakeCard(card);
            }
        });
    }

    /// The dome's own projectiles come from the player's sciences and skins, not from cards: the last battle has them
    /// all.
    void PlayDome() {
        for (const std::string_view skill : kDomeSkills) RunStep(_driver, fmt::format("player-stat {}", skill));
        Play(kCrowdHealths[0], [] {});
    }

    std::vector<std::string> LeftOver() const { return _leftOver; }

private:
    Outcome Play(double health, const std::function<void()>& build) {
        EnterSandbox(_driver);
        engine::Engine::Random() = base::Random(_seed);
        engine::Engine::CosmeticRandom() = base::Random(_seed + 1);
        const Ref<Dome> dome = InGameManager::Inst()->Dome();
        dome->SetMaxHealth(kDomeHealth);
        dome->SetHealth(kDomeHealth);
        framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::GAME_SPEED,
                                                    static_cast<float>(SpecCall::Option(eOption::GAME_BOOST_SPEED)));

        build();

        base::Random crowd(_seed);
        for (int frame = 0; frame < kFrames; ++frame) {
            KeepCrowd(crowd, health);
            InGameManager::Inst()->BattleMode()->ClearAbilityPopupQueues();
            PopupManager::CloseAll();
            _driver.Step();
        }
        Outcome outcome = Read();
        Leave();
        return outcome;
    }

    /// The card's tower, the cards that it follows on, and the tower that it combines with.
    void GiveNeeds(const TTowerAbility& card) {
        PlaceTower(card.tower_type);
        if (!card.need_abilities.empty()) {
            if (const TTowerAbility* before = Facade::Spec()->TTowerAbility().Get(card.need_abilities.front())) {
                GiveNeeds(*before);
                TakeCard(*before);
            }
        }
        if (card.need_tower != eTowerType::NONE) PlaceTower(card.need_tower);
    }

    void TakeCard(const TTowerAbility& card) {
        if (card.rank == 0) return PlaceTower(card.tower_type);
        const std::string step = fmt::format("card {}", card.id);
        RunStep(_driver, step);
    }

    static void KeepCrowd(base::Random& random, double health) {
        while (std::ssize(EnemySpawnManager::Inst()->ListAllUnit) < kCrowd) {
            const Ref<Enemy> enemy = SpawnEnemy(kKinds[random.Range(0, static_cast<int>(std::size(kKinds)))]);
            enemy->SetPosition(Vec2{random.Range(-2.4f, 2.4f), random.Range(-1.f, 4.8f)});
            enemy->ResetHealth(health);
        }
    }

    static Outcome Read() {
        Outcome outcome;
        for (int type = static_cast<int>(eTowerType::HERO); type <= static_cast<int>(eTowerType::TOWER11); ++type) {
            const Ref<Acter> tower = InGameManager::Inst()->BattleMode()->FindTower(static_cast<eTowerType>(type));
            if (!tower) continue;
            outcome.Mix(tower->TotalDamage);
        }
        outcome.Mix(Facade::InGameData()->KillCount);
        for (const Ref<Enemy>& enemy : EnemySpawnManager::Inst()->ListAllUnit) {
            outcome.Mix(enemy->Health());
            outcome.Mix(enemy->Position().x);
            outcome.Mix(enemy->Position().y);
        }
        outcome.Mix(InGameManager::Inst()->Dome()->Health());
        return outcome;
    }

    /// Out to the lobby, where no projectile may be left.
    void Leave() {
        UniversalSceneHandler::GoToLobbyFromInGame();
        _driver.Await("the lobby", [] { return !InGameManager::IsPlaying(); }, kPatienceSeconds);
        _driver.Step();
        for (const Ref<engine::Node>& node : engine::Pool::Get("MISSILE").Spawned()) _leftOver.push_back(node->Name());
    }

    uint64_t _seed;
    Driver _driver;
    std::vector<std::string> _leftOver;
};

base::Json VisitTowers(const Arguments& arguments) {
    TowerZoo zoo(arguments);
    const int only = arguments.Int("--only");
    std::set<eTowerType> towers;
    base::Json::Array idle;
    int cards = 0;
    for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
        if (only != 0 && only != card.id / 100 % 100 && only != card.id) continue;
        towers.insert(card.tower_type);
        ++cards;
        if (card.rank == 0) continue;  // placing the tower is what every other card of it builds on
        const bool changes = std::ranges::any_of(kCrowdHealths, [&](double health) {
            return zoo.Play(card, false, health).digest != zoo.Play(card, true, health).digest;
        });
        if (!changes) idle.push_back(card.id);
    }
    for (const eTowerType type : towers) zoo.PlayAll(type);
    if (only == 0) zoo.PlayDome();

    std::set<std::string> spawned;
    for (const std::string& name : engine::Pool::Get("MISSILE").SpawnedTemplates()) spawned.insert(name);
    base::Json::Array never;
    for (const TTowerMissile& row : Facade::Spec()->TTowerMissile().All()) {
        if (!spawned.contains(row.prefab_name)) never.push_back(row.prefab_name);
    }
    base::Json::Array leftOver;
    for (const std::string& name : zoo.LeftOver()) leftOver.push_back(name);
    return base::Json::Object{{"towers", static_cast<int>(towers.size())},
                              {"cards", cards},
                              {"cards_without_effect", idle},
                              {"templates_never_spawned", never},
                              {"projectiles_left_after_battle", leftOver}};
}

const Verb kZooTowers{"zoo towers",
                      "Plays every card in a seeded battle with and without it, and lists those that change nothing",
                      {{"--only", "One tower's cards (its number in the card ids, 2 to 13), or one card id", "0"}},
                      VisitTowers};

}  // namespace
}  // namespace playtest
