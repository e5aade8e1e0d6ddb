// `battle` lets the bot play a stage, `bench battle` times the heaviest battle there can be, and `bench battles`
// watches the memory over many.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/frame_painter.h"
#include "framework/module/time_system.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/spec_call.h"
#include "game/shell/universal_scene_handler.h"
#include "playtest/battle_bot.h"
#include "playtest/battle_steps.h"
#include "playtest/par_player.h"
#include "playtest/script.h"
#include "playtest/timing.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using namespace game;

// These are the command line's own words. Script steps name the enum's values instead, so
// "equipment" here is EQUIP_DUNGEON there.
eStageType ParseStageType(const std::string& word) {
    if (word == "normal") return eStageType::NORMAL;
    if (word == "elite") return eStageType::ELITE;
    if (word == "equipment") return eStageType::EQUIP_DUNGEON;
    if (word == "shield") return eStageType::SHIELD_DUNGEON;
    throw Failure("--type is normal, elite, equipment or shield");
}

base::Json PlayBattle(const Arguments& arguments) {
    const eStageType type = ParseStageType(arguments.Text("--type"));
    const int stage = arguments.Int("--stage");
    const std::string& power = arguments.Text("--power");
    // Checked before the driver is made, so a mistyped option fails without starting the game.
    if (power != "new" && power != "par") throw Failure("--power is new or par");

    Driver driver(arguments.Options());
    // The player is developed before the battle is entered, so that it starts with that strength.
    if (power == "par") DevelopPlayerFor(driver, type, stage);
    EnterBattle(driver, type, stage);
    // Frames are labelled from here on, which keeps those spent on entering out of the battle's
    // slowest frame.
    driver.SetPlace("battle");
    const BattleBot::Result result = BattleBot(driver).Play();
    Driver::SlowFrame slowest;
    // The list is asked for without a limit, because slower frames from other places could crowd
    // the battle's out of a short one.
    for (const Driver::SlowFrame& frame : driver.SlowestFrames(SIZE_MAX)) {
        if (frame.place == "battle") slowest = frame;
    }
    // The digest goes out as text of 16 hex digits: many JSON readers hold numbers as doubles,
    // which are exact only up to 2^53.
    return base::Json::Object{{"result", result.isWin ? "win" : "loss"},
                              {"seconds", base::RoundToEven(result.seconds, 1)},
                              {"kills", result.kills},
                              {"cards", result.cards},
                              {"dome_percent", result.domePercent},
                              {"digest", fmt::format("{:016x}", result.digest)},
                              {"slowest_frame_ms", base::RoundToEven(slowest.milliseconds, 1)},
                              {"slowest_frame_causes", slowest.Causes()}};
}

/// Tops the field up with enemies that take a while to kill, strewn over the upper screen.
void KeepCrowd(int count, base::Random& random) {
    constexpr int kKinds[] = {11001, 21001, 31002, 41001, 51001};
    constexpr double kHealth = 5'000;
    // Only the gap is filled: with 300 wanted and 280 on the field, 20 are spawned. Kinds and
    // places come from the caller's generator, so the seed decides them.
    while (std::ssize(EnemySpawnManager::Inst()->ListAllUnit) < count) {
        const Ref<Enemy> enemy = SpawnEnemy(kKinds[random.Range(0, static_cast<int>(std::size(kKinds)))]);
        enemy->SetPosition(Vec2{random.Range(-2.4f, 2.4f), random.Range(0.f, 4.8f)});
        enemy->ResetHealth(kHealth);
    }
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    // Raised and refilled on every call, so that the crowd cannot end the battle while it is being
    // timed.
    dome->SetMaxHealth(1e9);
    dome->SetHealth(dome->MaxHealth());
}

base::Json BenchBattle(const Arguments& arguments) {
    constexpr int kCardsToTopRank = 12;
    constexpr int kWarmUpFrames = 300;
    // A reference load, timed in the same loop as the game. Dividing by it takes out much of the
    // machine's speed: a step of 6 ms over a floor of 2 ms gives 3, and on a machine half as fast
    // 12 over 4 gives 3 again.
    SwarmFloor floor(arguments.Seed());

    Driver driver(arguments.Options());
    // The driver's own measuring would add to the times taken here.
    driver.SetMeasuresCosts(false);
    EnterSandbox(driver);
    for (const eTowerType type : {eTowerType::TOWER1, eTowerType::TOWER2, eTowerType::TOWER3, eTowerType::TOWER4}) {
        PlaceTower(type);
        UpgradeTower(type, kCardsToTopRank);
    }
    // Set once the opening is over and the towers stand, so warm-up and timed frames run at the
    // same boosted speed.
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::GAME_SPEED,
                                                static_cast<float>(SpecCall::Option(eOption::GAME_BOOST_SPEED)));

    base::Random random(arguments.Seed());
    std::vector<double> steps, floors, frames, drawCalls;
    // Negative frames are the warm-up: with 1200 asked for, the loop runs 1500 times and keeps the
    // last 1200. At least one is kept, so the medians have a value to work on.
    for (int frame = -kWarmUpFrames; frame < std::max(arguments.Int("--frames"), 1); ++frame) {
        size_t batches = 0;
        // Topping up the crowd falls within the timed step, so the cost of replacing killed
        // enemies counts.
        const double step = Milliseconds([&] {
            KeepCrowd(arguments.Int("--enemies"), random);
            driver.Step();
        });
        // Painting is timed apart from the step. It enters frame_p99_ms through the sum, but not
        // step_ms.
        const double paint = Milliseconds([&] { batches = engine::PaintFrame().Batches().size(); });
        // Run on every frame, right after the game's own work, so that both meet the same state of
        // the machine.
        const double bare = floor.StepMilliseconds();
        if (frame < 0) continue;
        steps.push_back(step);
        floors.push_back(bare);
        frames.push_back(step + paint);
        drawCalls.push_back(static_cast<double>(batches));
    }
    // Medians give the typical frame and shrug off single outliers; the 99th percentile shows the
    // slow ones that a median hides.
    return base::Json::Object{{"step_ms", Median(steps)},
                              {"floor_ms", Median(floors)},
                              {"step_per_floor", Median(steps) / Median(floors)},
                              {"frame_p99_ms", Percentile(frames, 99)},
                              {"draw_calls", static_cast<int>(Median(drawCalls))}};
}

/// A line of /proc/self/status such as "VmRSS:", in megabytes.
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives these in kB: from "VmRSS: 204800 kB" the number parser skips the
        // blanks, stops at the unit and yields 204800, which is 200 MB.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    throw Failure(fmt::format("/proc/self/status has no {}", key));
}

/// What the allocator holds for the program's objects, as against what the process holds, which also counts freed
/// memory that the allocator keeps for later.
double HeapInUseMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// Plays battles one after another, through each kind of stage in turn, and compares the memory in the lobby after
/// the first with that after the last. The later battles start from the stocks that the battle before gave back, so
/// their slowest frame tells whether that costs a stall.
base::Json BenchBattles(const Arguments& arguments) {
    constexpr eStageType kTypes[] = {eStageType::NORMAL, eStageType::ELITE, eStageType::EQUIP_DUNGEON,
                                     eStageType::SHIELD_DUNGEON};
    constexpr std::string_view kFirst = "first battle";
    constexpr std::string_view kLater = "later battles";
    // Two at least, or there would be no later battle to compare with the first.
    const int count = std::max(arguments.Int("--count"), 2);
    Driver driver(arguments.Options());
    int wins = 0;
    double first = 0;
    double firstHeap = 0;
    for (int battle = 0; battle < count; ++battle) {
        // The kinds take turns: battles 0 to 3 go through all four, and battle 4 is a normal stage
        // again.
        EnterBattle(driver, kTypes[battle % std::size(kTypes)], 1);
        // Set after entering, so loading is not charged to the battle. For later battles it falls
        // under "lobby", the label left by the round before.
        driver.SetPlace(std::string(battle == 0 ? kFirst : kLater));
        wins += BattleBot(driver).Play().isWin;
        driver.SetPlace("lobby");
        if (InGameManager::IsPlaying()) UniversalSceneHandler::GoToLobbyFromInGame();
        // Memory is read only once the lobby is reached, so that a battle still being taken down
        // does not count.
        RunStep(driver, "expect-lobby");
        // Only the first battle goes on to the baseline. Reading it after a battle, not before,
        // keeps what is loaded once and then stays from passing for growth.
        if (battle > 0) continue;
        first = StatusMegabytes("VmRSS:");
        firstHeap = HeapInUseMegabytes();
    }
    // Read in the lobby like the baseline. From 400 MB to 420 MB is a growth of 5 percent.
    const double last = StatusMegabytes("VmRSS:");
    // A label without frames gives a default entry, so the report keeps its shape.
    const auto slowest = [&](std::string_view place) {
        Driver::SlowFrame slowest;
        for (const Driver::SlowFrame& frame : driver.SlowestFrames(SIZE_MAX)) {
            if (frame.place == place) slowest = frame;
        }
        return slowest;
    };
    const Driver::SlowFrame firstSlowest = slowest(kFirst);
    const Driver::SlowFrame laterSlowest = slowest(kLater);
    return base::Json::Object{{"battles", count},
                              {"wins", wins},
                              {"rss_after_first_mb", base::RoundToEven(first, 1)},
                              {"rss_after_last_mb", base::RoundToEven(last, 1)},
                              {"growth_percent", base::RoundToEven((last - first) / first * 100, 1)},
                              {"heap_after_first_mb", base::RoundToEven(firstHeap, 1)},
                              {"heap_after_last_mb", base::RoundToEven(HeapInUseMegabytes(), 1)},
                              {"peak_mb", base::RoundToEven(StatusMegabytes("VmHWM:"), 1)},
                              {"slowest_frame_first_battle_ms", base::RoundToEven(firstSlowest.milliseconds, 1)},
                              {"slowest_frame_later_battles_ms", base::RoundToEven(laterSlowest.milliseconds, 1)},
                              {"slowest_frame_later_battles_causes", laterSlowest.Causes()}};
}

const Verb kBattle{"battle",
                   "Lets a bot play a stage through the real popups",
                   {{"--type", "normal, elite, equipment or shield", "normal"},
                    {"--stage", "Which one", "1"},
                    {"--power", "new, or par for a player who has come this far", "new"}},
                   PlayBattle};

// The warm-up comes on top of the frames asked for, so the default run takes 1500 steps.
const Verb kBenchBattle{"bench battle",
                        "Times a crowd of enemies under four top-rank towers at the boosted speed",
                        {{"--enemies", "How many are kept alive", "300"}, {"--frames", "How many to time", "1200"}},
                        BenchBattle};

// The default of 100 gives each of the four kinds 25 battles.
const Verb kBenchBattles{"bench battles",
                         "Plays battles in a row and says how the memory of the game grew",
                         {{"--count", "How many", "100"}},
                         BenchBattles};

const ScriptStep kAutoplay{"autoplay [win|loss]", "Lets the bot play the battle to its result, and checks that",
                           [](Driver& driver, const Words& words) {
                               // Without a word either result passes, but a battle that does not
                               // end still fails within Play.
                               const std::string result = BattleBot(driver).Play().isWin ? "win" : "loss";
                               if (words.Has(0) && words[0] != result) throw Failure("the battle was a " + result);
                           }};

// PlayOpening attaches no listeners, so this short-lived bot records nothing. An autoplay that
// follows brings its own bot, whose digest starts from that point.
const ScriptStep kAwaitWaves{"await-waves",
                             "Lets the bot answer a battle's opening choices, until the first enemy is out",
                             [](Driver& driver, const Words&) { BattleBot(driver).PlayOpening(); }};

}  // namespace
}  // namespace playtest
