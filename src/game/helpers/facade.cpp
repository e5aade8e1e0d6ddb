/*
 * Works out which stage is selected from two limits, the stages that exist and the progress in the
 * player's save. The selection is a pair of type and number, and the number has meaning only
 * together with the type.
 */
#include "game/helpers/facade.h"

#include <algorithm>

#include "game/gamedata/stage_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_stage.h"

namespace game {
namespace {

int ReachedStage(eStageType type) {
    const PlayerStage& stage = *PDManager::Data().Stage;
    switch (type) {
        case eStageType::ELITE: return stage.EliteClearedStage;
        case eStageType::EQUIP_DUNGEON: return stage.EquipDungeonClearedStage;
        case eStageType::SHIELD_DUNGEON: return stage.ShieldDungeonClearedStage;
        default: return stage.NormalClearedStage;
    }
}

}  // namespace

int Facade::GetMaxLevel(eStageType type) {
    return StageManager::Inst()->GetMaxLevel(type);
}

int Facade::GetMaxSelectableStage(eStageType type) {
    // Progress may run past the last stage: with 50 stages and 51 reached, the result is 50.
    return std::min(GetMaxLevel(type), ReachedStage(type));
}

void Facade::InitCurrentStage() {
    CurrentStage = GetMaxSelectableStage(eStageType::NORMAL);
    CurrentStageType = eStageType::NORMAL;
}

void Facade::RefreshCurrentStage() {
    if (CurrentStageType != eStageType::ELITE) CurrentStageType = eStageType::NORMAL;
    CurrentStage = GetMaxSelectableStage(CurrentStageType);
}

bool Facade::SetCurrentStage(int stage) {
    // The limit is that of the current type, so a caller who changes both must set
    // CurrentStageType first.
    if (stage < 1 || stage > GetMaxLevel(CurrentStageType)) return false;
    CurrentStage = stage;
    return true;
}

std::shared_ptr<TStage> Facade::GetSelectedStage() {
    const Ref<StageManager> stages = StageManager::Inst();
    return stages ? stages->GetStage(CurrentStageType, CurrentStage) : nullptr;
}

}  // namespace game
