/*
 * Builds and clears the player's stat controllers in two stages chosen by eProcessType. PreInit
 * fills Controller with the base stats; AfterInit then sets up VolatileController from
 * Controller's stat model, so the PRE stage has to come first. InitModule clears the stage it is
 * about to build.
 */
#include "game/save/player_model.h"

#include "game/battle/stats/stat_id.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"

namespace game {

void PlayerStatModule::Init(PlayerModel& owner) {
    constexpr std::string_view kKey = "BASE";
    PlayerModuleBase::Init(owner);
    Controller = std::make_shared<StatController>();
    Controller->AddStat(eStat::ATK, SpecCall::Option(eOption::ATK_DEFAULT), 0, kKey);
    Controller->AddStat(eStat::CRI_RATE, SpecCall::Option(eOption::CRI_CHANCE_DEFAULT), 0, kKey);
    Controller->AddStat(eStat::CRI_DMG_RATE, SpecCall::Option(eOption::CRI_DMG_DEFAULT), 0, kKey);
    InitComplete = true;
}

void PlayerStatModule::AfterInit() {
    VolatileController = std::make_shared<StatController>();
    VolatileController->Init({Controller->StatModel()});
    InitComplete = true;
}

void PlayerStatModule::Clear() {
    Controller->Clear();
    AfterClear();
    PlayerModuleBase::Clear();
}

void PlayerStatModule::AfterClear() {
    // The persistent stage can be cleared before a battle has made this controller.
    if (VolatileController) VolatileController->Clear();
}

void PlayerModel::PreInit(std::weak_ptr<game::PlayerData> data) {
    PlayerData = std::move(data);
    InitModule(eProcessType::PRE);
}

void PlayerModel::InitModule(eProcessType type) {
    ClearModule(type);
    // Each stage skips the other's work, and ALL passes both tests: Init runs first, so AfterInit
    // reads the new Controller.
    if (type != eProcessType::AFTER) StatModule.Init(*this);
    if (type != eProcessType::PRE) {
        StatModule.AfterInit();
        IsEveryModuleLoaded = true;
    }
}

void PlayerModel::ClearModule(eProcessType type) {
    if (type != eProcessType::AFTER) StatModule.Clear();
    if (type != eProcessType::PRE) {
        StatModule.AfterClear();
        IsEveryModuleLoaded = false;
    }
}

}  // namespace game
