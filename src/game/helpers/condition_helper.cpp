/*
 * Answers whether a condition from the game data is met. Skin conditions are a plain ownership
 * check, where the value is an id; the others turn into a number from the player's save or login
 * state, which is compared with the value. The functions only read, so they can be called at any
 * time once the player data is loaded.
 */
#include "game/helpers/condition_helper.h"

#include <algorithm>

#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/battle_enums.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/session/social_login_flow.h"

namespace game::ConditionHelper {

bool IsSatisfied(eConditionType condition, int conditionValue) {
    if (condition == eConditionType::None) return true;
    if (IsSkinCondition(condition)) return HasSkin(condition, conditionValue);
    const int64_t progress = GetProgress(condition);
    // The sign is tested separately because a condition value of -1 would otherwise be met by
    // kNoCounter. With a value of 10, progress 9 fails and 10 passes.
    return progress >= 0 && progress >= conditionValue;
}

int64_t GetProgress(eConditionType condition) {
    const PlayerData& data = PDManager::Data();
    switch (condition) {
        case eConditionType::Stage: return data.Stage->ClearedNormalCount();
        // Yes-or-no conditions are mapped to 1 and 0, so they work with the same comparison: a
        // value of 1 demands the fact, and a value of 0 is met either way.
        case eConditionType::IAPUser: return data.Shop->PayCount > 0 ? 1 : 0;
        case eConditionType::KillEnemy: return data.Info->TotalKillEnemyCount;
        case eConditionType::KillBoss: return data.Info->BossKillCount;
        case eConditionType::UnlockSkill: return GetUnlockedTowerCount();
        case eConditionType::RefineEquipment: return data.Info->RefineMissionCount;
        case eConditionType::RefineChip: return data.Info->ChipRefineCount;
        case eConditionType::AcquireLegendChip: return data.Info->AcquireLegendChipCount;
        case eConditionType::AcquireLegendEquipment: return data.Info->AcquireLegendEquipmentCount;
        case eConditionType::FirstLogin: return data.Info->AppFirstDay > 0 ? 1 : 0;
        case eConditionType::SocialLink: return SocialLoginFlow::IsGuest() ? 0 : 1;
        case eConditionType::AttendanceDay: return data.Attendance7Day->LoginDayCount;
        case eConditionType::GameLose: return data.Info->GameLoseCount;
        default: return kNoCounter;
    }
}

bool IsSkinCondition(eConditionType condition) {
    // A range test, so it depends on the order of eConditionType: the skin conditions have to stay
    // together, with the character first and the weapon last. One added outside that range would
    // be treated as a counter and end up as kNoCounter.
    return condition >= eConditionType::UnlockSkinCharacter && condition <= eConditionType::UnlockSkinWeapon;
}

bool HasSkin(eConditionType condition, int skinId) {
    if (skinId == PlayerSkin::DEFAULT_SKIN_ID) return false;
    const PlayerData& data = PDManager::Data();
    switch (condition) {
        case eConditionType::UnlockSkinCharacter: return data.CharacterSkin->HasSkin(skinId);
        case eConditionType::UnlockSkinCore: return data.CoreSkin->HasSkin(skinId);
        case eConditionType::UnlockSkinDome: return data.DomeSkin->HasSkin(skinId);
        case eConditionType::UnlockSkinWeapon: return data.WeaponSkin->HasSkin(skinId);
        // Reached when a caller passes a condition that is not about skins.
        default: return false;
    }
}

int64_t GetUnlockedTowerCount() {
    return std::ranges::count_if(PDManager::Data().Tower->DicTowerByType, [](const auto& entry) {
        const auto& [type, tower] = entry;
        return type != eTowerType::HERO && type != eTowerType::DOME && tower->IsUnlocked();
    });
}

}  // namespace game::ConditionHelper
