/*
 * Tracks how far each stage type has been played and the best result of each single stage. Four
 * counters in PlayerStage move up through Advance, which checks the type's maximum and requests a
 * save. PlayerStageProgress shares one record per stage between Progresses, the saved list, and
 * DicStageProgress, the index for lookups. A win enters through TryClearStage, and the record it
 * leaves decides which stars TrySetReward may mark. InitData has to build the index before the
 * first lookup, or a saved record would be missed and a second one made for its stage.
 */
#include "game/save/player_stage.h"

#include "framework/helpers/collections.h"
#include "game/gamedata/battle_enums.h"
#include "game/helpers/facade.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"

namespace game {

void PlayerStage::CreateData() {
    Facade::CurrentStage = 1;
    RequestSave();
}

void PlayerStage::InitData() {
    // A loaded counter below 1 is lifted to 1, the first stage; higher values stay as they are.
    for (int* counter :
         {&NormalClearedStage, &EliteClearedStage, &EquipDungeonClearedStage, &ShieldDungeonClearedStage}) {
        *counter = std::max(*counter, 1);
    }
    Facade::InitCurrentStage();
}

int PlayerStage::NormalMaxStage() {
    return Facade::GetMaxLevel(eStageType::NORMAL);
}

int PlayerStage::EliteMaxStage() {
    return Facade::GetMaxLevel(eStageType::ELITE);
}

int PlayerStage::EquipDungeonMaxStage() {
    return Facade::GetMaxLevel(eStageType::EQUIP_DUNGEON);
}

int PlayerStage::ShieldDungeonMaxStage() {
    return Facade::GetMaxLevel(eStageType::SHIELD_DUNGEON);
}

bool PlayerStage::AdvanceEquipDungeonStage(int stage) {
    return Advance(EquipDungeonClearedStage, stage, EquipDungeonMaxStage());
}

bool PlayerStage::AdvanceShieldDungeonStage(int stage) {
    return Advance(ShieldDungeonClearedStage, stage, ShieldDungeonMaxStage());
}

// With counter 5 and maxStage 10, stage 6 is stored while 5 and 11 are refused. Stage 8 would be
// stored too, since a jump forward is allowed.
bool PlayerStage::Advance(int& counter, int stage, int maxStage) {
    if (stage > maxStage || stage <= counter) return false;
    counter = stage;
    RequestSave();
    return true;
}

int PlayerStage::GetDungeonMaxStage(eStageType type) {
    return type == eStageType::SHIELD_DUNGEON ? ShieldDungeonMaxStage() : EquipDungeonMaxStage();
}

int PlayerStage::GetDungeonClearedStage(eStageType type) const {
    return type == eStageType::SHIELD_DUNGEON ? ShieldDungeonClearedStage : EquipDungeonClearedStage;
}

int PlayerStage::GetDungeonChallengeCount(eStageType type) const {
    return type == eStageType::SHIELD_DUNGEON ? ShieldDungeonChallengeCount : EquipDungeonChallengeCount;
}

void PlayerStage::AddDungeonChallengeCount(eStageType type, int amount) {
    (type == eStageType::SHIELD_DUNGEON ? ShieldDungeonChallengeCount : EquipDungeonChallengeCount) += amount;
    RequestSave();
}

bool StageProgressData::TryRenewHpRemaining(int percent) {
    if (percent <= HpRemaining) return false;
    HpRemaining = percent;
    PDManager::SaveImmediately().Forget();
    return true;
}

bool StageProgressData::CanReward(int index) const {
    // The index is checked against the list itself as well as kStarCount, because IsRewarded comes
    // from the save and may be shorter.
    constexpr int kHpPerStar = 50;
    return IsCleared && index < kStarCount && framework::Utils::IsIndexInRange(IsRewarded, index) &&
           !IsRewarded[index] && HpRemaining >= kHpPerStar * index;
}

bool StageProgressData::TrySetReward(int index) {
    if (!CanReward(index)) return false;
    IsRewarded[index] = true;
    PDManager::SaveImmediately().Forget();
    RequestBadgeCheck(eRedDotFlag::STAGE_PROGRESS);
    return true;
}

int StageProgressData::GetStarCount() const {
    return (HpRemaining >= 33) + (HpRemaining >= 66) + (HpRemaining >= 100);
}

void PlayerStageProgress::InitData() {
    DicStageProgress.clear();
    for (const auto& progress : Progresses) DicStageProgress[progress->Stage] = progress;
}

std::shared_ptr<StageProgressData> PlayerStageProgress::GetOrCreateProgress(int stageKey) {
    // operator[] inserts a null entry for an unknown key, and the reference lets the new record
    // fill that entry in place.
    auto& progress = DicStageProgress[stageKey];
    if (!progress) {
        progress = std::make_shared<StageProgressData>();
        progress->Stage = stageKey;
        progress->IsRewarded.resize(StageProgressData::kStarCount);
    }
    return progress;
}

void PlayerStageProgress::TryClearStage(int stageKey, int hpPercent) {
    const auto progress = GetOrCreateProgress(stageKey);
    // Until a win adds it here, a new record lives only in the index. This step and IsCleared come
    // before TryRenewHpRemaining, because that call may already start the save.
    framework::ListExtension::AddUnique(Progresses, progress);
    progress->IsCleared = true;
    // A new best result saves by itself.
    if (!progress->TryRenewHpRemaining(hpPercent)) SaveAtOnce();
    RequestBadgeCheck(eRedDotFlag::STAGE_PROGRESS);
}

}  // namespace game
