// Waiting for the start-up and timing it, and steps that spare a script what the lobby would show first.
#include <chrono>

#include "base/math.h"

#include "framework/module/scene/director.h"
#include "game/economy/calendars/guide_mission_manager.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "playtest/player_steps.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kStartUpLimitSeconds = 30;

// Game() comes first so that there is a running game to ask. The four conditions have to hold in
// the same check: the scene may already have left the splash while the director is still loading
// or the save is locked.
void AwaitStart(Driver& driver) {
    driver.Game();
    const auto hasStarted = [] {
        return Facade::CurrentSceneType != eSceneType::SPLASH && !PDManager::SaveLock() &&
               !framework::SingletonSetting::IsLock && !framework::Director::Inst()->IsLoading();
    };
    driver.Await("the start-up", hasStarted, kStartUpLimitSeconds);
}

void SkipTutorials(Driver& driver, const Words&) {
    AwaitPlayer(driver);
    PlayerContent& content = *PDManager::Data().Content;
    // Comes before the loop over untoasted towers below: that list holds only towers already
    // unlocked, so one unlocked afterwards would not be marked.
    content.CheckAndUnlockAll();
    for (const TTutorial& tutorial : Facade::Spec()->TTutorial().All()) content.SetTutorialCompleted(tutorial.index);
    for (const TTower* tower : content.GetUntoastedUnlockedTowers(PDManager::Data().Info->UserLevel)) {
        content.SetTowerToasted(tower->id);
    }
    content.IsShowFirstChoice = true;
    content.HasEnteredFirstGame = true;
    GuideMissionManager::Inst()->UpdateMission();
}

void SkipOffers(Driver& driver, const Words&) {
    AwaitPlayer(driver);
    PDManager::Data().Shop->MarkStagePackageShown(PlayerStage::NormalMaxStage());
    FirstPayManager::Inst()->ShowedGift = true;
    NewbiePackageManager::Inst()->ShowedNewbie = true;
}

/// A headless game does not sleep through the loading screen's half second, so this is the work alone.
double TimeStart(Driver& driver, std::string place) {
    // The place labels the frames from here on, and SlowestFrameOf finds them again by it.
    driver.SetPlace(std::move(place));
    const auto launch = std::chrono::steady_clock::now();
    AwaitStart(driver);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count();
}

/// The slowest frame of a start, which the splash's spinner would show as a stall, and what it spent its time on.
base::Json SlowestFrameOf(const Driver& driver, std::string_view place) {
    // Relies on the list running from the slowest frame down, so the first one with this place is
    // the answer. If no frame carries the place, the result is an empty JSON value.
    for (const Driver::SlowFrame& frame : driver.SlowestFrames(SIZE_MAX)) {
        if (frame.place == place) {
            return base::Json::Object{{"ms", base::RoundToEven(frame.milliseconds, 1)}, {"causes", frame.Causes()}};
        }
    }
    return {};
}

// Both starts run in one driver: the first finds a new player, the stage is then advanced and
// saved, and the second starts from that save.
base::Json BenchStart(const Arguments& arguments) {
    Driver driver(arguments.Options());
    const double firstMs = TimeStart(driver, "first start");
    // Without this, the frames spent on the save would count as part of the first start.
    driver.SetPlace("");
    PDManager::Data().Stage->AdvanceNormalStage(2);
    // The save is begun once, when the lambda is made, and each check only asks whether it has
    // finished. Quitting earlier could leave the second start without the advanced stage.
    driver.Await("the save", [save = PDManager::SaveImmediately()] { return save.IsCompleted(); }, kPatienceSeconds);
    driver.Quit();
    // Subtracted below, so that "frames" covers the second start alone.
    const int64_t framesBefore = driver.FrameCount();
    const double secondMs = TimeStart(driver, "second start");
    return base::Json::Object{{"first_start_ms", firstMs},
                              {"second_start_ms", secondMs},
                              {"frames", driver.FrameCount() - framesBefore},
                              {"first_start_slowest_frame", SlowestFrameOf(driver, "first start")},
                              {"second_start_slowest_frame", SlowestFrameOf(driver, "second start")}};
}

const Verb kBenchStart{
    "bench start", "Times a first start, into the battle, and a second, into the lobby", {}, BenchStart};

const ScriptStep kSteps[] = {
    {"started", "Waits until the start-up, or a restart, has reached the lobby or the first battle",
     [](Driver& driver, const Words&) { AwaitStart(driver); }},
    {"skip-tutorials", "Unlocks what is due without announcing it, and marks every tutorial as seen", SkipTutorials},
    {"forget-tutorial INDEX", "Forgets that a tutorial of TTutorial was seen, so that it plays when next due",
     [](Driver& driver, const Words& words) {
         AwaitPlayer(driver);
         // An index that is not in the list changes nothing and raises no error. The save is
         // requested so that the tutorial stays forgotten after a restart.
         std::erase(PDManager::Data().Content->CompletedTutorials, words.Int(0));
         PDManager::RequestSaveAll();
     }},
    {"skip-offers", "Marks the gift, the beginner's package and the stage packages as seen", SkipOffers},
};

}  // namespace
}  // namespace playtest
