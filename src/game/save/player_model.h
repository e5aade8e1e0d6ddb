// The player's stats at run time, reached as Facade::Player. The persistent controller sums the base stats and what the
// save's parts publish. During a battle a second controller sits under it, and the player's units under that one.
#pragma once

#include <memory>

#include "game/battle/stats/stat_controller.h"

namespace game {

class PlayerData;
class PlayerModel;

class PlayerModuleBase {
public:
    virtual ~PlayerModuleBase() = default;

    virtual void Init(PlayerModel& owner) { player = &owner; }
    virtual void Clear() { InitComplete = false; }

    bool InitComplete = false;
    PlayerModel* player = nullptr;
};

class PlayerStatModule final : public PlayerModuleBase {
public:
    void Init(PlayerModel& owner) override;
    void Clear() override;
    void AfterInit();
    void AfterClear();

    std::shared_ptr<StatController> Controller = std::make_shared<StatController>();
    /// Null until the first battle.
    std::shared_ptr<StatController> VolatileController;
};

class PlayerModel {
public:
    /// PRE is the persistent stage, AFTER the battle-time stage.
    enum class eProcessType { PRE, AFTER, ALL };

    /// Runs between loading the save and initialising its parts.
    void PreInit(std::weak_ptr<game::PlayerData> data);
    /// Runs when a battle is set up, before its units exist.
    void AfterInit() { InitModule(eProcessType::AFTER); }
    void Clear(eProcessType clearType) { ClearModule(clearType); }

    bool IsEveryModuleLoaded = false;
    std::weak_ptr<game::PlayerData> PlayerData;
    PlayerStatModule StatModule;

private:
    void InitModule(eProcessType type);
    void ClearModule(eProcessType type);
};

}  // namespace game
