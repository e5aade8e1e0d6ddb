/*
 * Runs the player's part of the start-up without a server, and can stop and repeat it on the same
 * loaded tables. StartPlayer sets the clock, loads the save and then initialises the managers,
 * while StopPlayer clears them for the next start.
 */
#include "game/support/player_test.h"

#include <stdexcept>

#include "framework/module/time_system.h"
#include "game/economy/calendars/content_reset_system.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/economy/items/gacha_system.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/stage_clear_package_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/save/calendar.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/player_model.h"

namespace support {
namespace {

using namespace game;

template <class... Managers>
void InitializeInOrder() {
    (Managers::Inst()->Initialize(), ...);
}

}  // namespace

void UseLocalSave() {
    platform::Platform::Current().Settings().Override("UserConfig", "로컬_데이터_로드", true);
}

bool StartPlayer() {
    framework::TimeSystem::Initialize(Calendar::Now());
    Facade::Player = std::make_shared<PlayerModel>();
    const engine::Task<bool> load = PDManager::SetPlayerData();
    engine::Engine::Current().StepUntil([&] { return load.IsCompleted(); });
    if (!load.Result()) return false;

    InitializeInOrder<PDManager, ItemSystem, ContentResetSystem, MissionConditionManager, EnergyRechargeManager,
                      GachaSystem, ShopManager, OfferManager, FirstPayManager, NewbiePackageManager,
                      StageClearPackageManager>();
    return true;
}

void StopPlayer() {
    // The game data is taken out first, so that ClearAll spares it and StartPlayer can run again
    // without a reload.
    framework::ManagerController::Inst()->Remove(Facade::Spec());
    framework::ManagerController::Inst()->ClearAll();
}

void AdvanceClock(int64_t seconds) {
    framework::TimeSystem::UpdateServerTick(Calendar::Now() + seconds);
    engine::Engine::Current().Step(1.0);
    engine::Engine::Current().Step();
}

RewardBundle Give(eItem item, int64_t count) {
    RewardBundle granted;
    ItemSystem::Add(item, count, "CHEAT", "test", &granted);
    return granted;
}

PlayerTest::PlayerTest() {
    UseLocalSave();
    // Throws because GoogleTest's ASSERT macros cannot be used in a constructor.
    if (!StartPlayer()) throw std::runtime_error("The new player did not start.");
}

void PlayerTest::SaveAndRestart() {
    // The result is read without stepping a frame, so the local save has to finish within the
    // call.
    ASSERT_TRUE(PDManager::SaveImmediately().Result());
    StopPlayer();
    ASSERT_TRUE(StartPlayer());
}

}  // namespace support
