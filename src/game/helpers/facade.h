// The gateway through which game code reaches the game data, the player and the running battle, and which remembers
// the scene that the game is in and the stage that the player has selected.
#pragma once

#include <memory>

#include "framework/pattern/static.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/spec_data_manager.h"
#include "game/prelude.h"

namespace game {

class InGameData;
class PlayerModel;
class PostSystem;
class ScreenFadeInOut;
struct TStage;

struct Facade {
    /// Seconds of real time after which the loading overlay dims for a request that is shown with a delay.
    static constexpr int LOADING_TIMEOUT_SEC = 10;

    static constexpr Color COLOR_ORANGE = Color::FromRgb(0xFF8253);
    static constexpr Color COLOR_RED = Color::FromRgb(0xFF5656);
    static constexpr Color COLOR_GREEN = Color::FromRgb(0x72FF56);

    static Ref<SpecDataManager> Spec() { return SpecDataManager::Inst(); }
    static Ref<game::InGameData> InGameData();
    static Ref<PostSystem> Post();

    /// Every start-up makes a new one.
    static inline std::shared_ptr<PlayerModel> Player;
    static inline framework::Static<eSceneType> CurrentSceneType{eSceneType::SPLASH};

    /// Each fader enters itself when it wakes.
    static inline Ref<ScreenFadeInOut> ScreenFadeInOutFront;
    static inline Ref<ScreenFadeInOut> ScreenFadeInOutBack;
    static inline Ref<ScreenFadeInOut> ScreenFadeInOutMid;

    /// From 1; 0 until a stage has been selected.
    static inline framework::Static<int> CurrentStage;
    static inline framework::Static<eStageType> CurrentStageType{eStageType::NORMAL};

    /// The highest stage of the type that exists.
    static int GetMaxLevel(eStageType type);
    /// The highest that the player has reached.
    static int GetMaxSelectableStage(eStageType type);
    /// Selects the newest normal stage.
    static void InitCurrentStage();
    /// Selects the newest stage of the current type. After a dungeon that is the newest normal stage.
    static void RefreshCurrentStage();
    /// Refuses a stage that does not exist, but not one that the player has yet to reach.
    static bool SetCurrentStage(int stage);
    static std::shared_ptr<TStage> GetSelectedStage();
};

}  // namespace game
