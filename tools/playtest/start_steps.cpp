// Steps that wait for the start-up, and that spare a script what the lobby would show first.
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

namespace playtest {
namespace {

using namespace game;

constexpr double kStartUpLimitSeconds = 30;

void AwaitStart(Driver& driver, const Words&) {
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

const ScriptStep kSteps[] = {
    {"started", "Waits until the start-up, or a restart, has reached the lobby or the first battle", AwaitStart},
    {"skip-tutorials", "Unlocks what is due without announcing it, and marks every tutorial as seen", SkipTutorials},
    {"skip-offers", "Marks the gift, the beginner's package and the stage packages as seen", SkipOffers},
};

}  // namespace
}  // namespace playtest
