/*
 * Finds stages by turning the stage type into a level group and the stage number into a level id.
 * GetStage reads the record from the net client's level cache when there is a level client, and
 * otherwise from the shipped data. GetMaxLevel combines both sources, using the shipped counts
 * that OnFireAwake stores; until that has run, these counts are 0.
 */
#include "game/gamedata/stage_manager.h"

#include <algorithm>

#include "base/strings.h"
#include "engine/scene/binder.h"
#include "game/gamedata/spec_databases.h"
#include "game/session/net_client_manager.h"

namespace game {

QS_COMPONENT(StageManager);

// Types without a case share the normal group. BuiltinMaxLevel must keep the same cases, since
// GetMaxLevel combines the two for one type.
std::string_view StageManager::GetGroup(eStageType type) {
    switch (type) {
        case eStageType::ELITE: return ELITE_GROUP;
        case eStageType::EQUIP_DUNGEON: return EQUIP_DUNGEON_GROUP;
        case eStageType::SHIELD_DUNGEON: return SHIELD_DUNGEON_GROUP;
        default: return NORMAL_GROUP;
    }
}

int StageManager::GetMax(std::span<const std::string> ids) {
    int highest = 0;
    // Compares as numbers, because as text "9" would rank above "10". The ids "12", "x" and "7"
    // give 12.
    for (const std::string& id : ids) highest = std::max(highest, base::ParseInt(id).value_or(0));
    return highest;
}

std::shared_ptr<TStage> StageManager::GetStage(eStageType type, int stageNum) const {
    const std::string levelId = std::to_string(stageNum);
    // The first test keeps Inst() from being called while there is no instance.
    const bool isOnline = NetClientManager::IsInstanceCreated() && NetClientManager::Inst()->HasLevelClient();
    const std::optional<std::string> json =
        isOnline ? NetClientManager::Inst()->GetLevelDataFromCache(GetGroup(type), levelId)
                 : SpecDataResourceLoader::Level().GetLevelData(GetGroup(type), levelId);
    return json ? TStage::FromServerJson(*json) : nullptr;
}

int StageManager::GetMaxLevel(eStageType type) const {
    const auto ids = RuntimeSpecDataCache::Level().GetAllLevelIdByGroup(GetGroup(type), storage::SpecDataSource::All);
    // With 50 shipped stages, a cache that reaches 60 gives 60 and one that reaches 40 gives 50.
    // The shipped side is a count, so it equals the highest level only if those levels run from 1
    // without gaps.
    return std::max(BuiltinMaxLevel(type), GetMax(ids));
}

engine::Task<> StageManager::PrefetchStagesAsync(int startLevel, eStageType type) {
    co_await NetClientManager::Inst()->CheckLevelDataRange(std::string(GetGroup(type)), std::to_string(startLevel),
                                                           PREFETCH_COUNT);
}

void StageManager::OnFireAwake() {
    auto& shipped = SpecDataResourceLoader::Level();
    _builtinMaxNormalLevel = shipped.GetAllLevelDataCountByGroup(NORMAL_GROUP);
    _builtinMaxEliteLevel = shipped.GetAllLevelDataCountByGroup(ELITE_GROUP);
    _builtinMaxEquipDungeonLevel = shipped.GetAllLevelDataCountByGroup(EQUIP_DUNGEON_GROUP);
    _builtinMaxShieldDungeonLevel = shipped.GetAllLevelDataCountByGroup(SHIELD_DUNGEON_GROUP);
}

int StageManager::BuiltinMaxLevel(eStageType type) const {
    switch (type) {
        case eStageType::ELITE: return _builtinMaxEliteLevel;
        case eStageType::EQUIP_DUNGEON: return _builtinMaxEquipDungeonLevel;
        case eStageType::SHIELD_DUNGEON: return _builtinMaxShieldDungeonLevel;
        default: return _builtinMaxNormalLevel;
    }
}

}  // namespace game
