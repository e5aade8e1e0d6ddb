// Finds the stages. They ship with the game, one record each in a level group per stage type, and the server may add
// and patch them through the level cache.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/gamedata/stage.h"

namespace game {

class StageManager final : public framework::SingletonBehaviour<StageManager> {
public:
    static constexpr std::string_view NORMAL_GROUP = "TStage_NORMAL";
    static constexpr std::string_view ELITE_GROUP = "TStage_ELITE";
    static constexpr std::string_view EQUIP_DUNGEON_GROUP = "TStage_EquipDungeon";
    static constexpr std::string_view SHIELD_DUNGEON_GROUP = "TStage_ShieldDungeon";
    static constexpr int PREFETCH_COUNT = 10;

    static std::string_view GetGroup(eStageType type);
    /// The largest of the ids that are numbers, or 0.
    static int GetMax(std::span<const std::string> ids);

    /// Parses the record anew at every call. Null for a stage that is missing or broken.
    std::shared_ptr<TStage> GetStage(eStageType type, int stageNum) const;
    int GetMaxLevel(eStageType type) const;
    /// Brings the next PREFETCH_COUNT stages up to date in the level cache.
    engine::Task<> PrefetchStagesAsync(int startLevel, eStageType type);

private:
    void OnFireAwake() override;
    int BuiltinMaxLevel(eStageType type) const;

    int _builtinMaxNormalLevel = 0;
    int _builtinMaxEliteLevel = 0;
    int _builtinMaxEquipDungeonLevel = 0;
    int _builtinMaxShieldDungeonLevel = 0;
};

}  // namespace game
