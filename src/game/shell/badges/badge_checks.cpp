/*
 * Decides which badges are lit by reading the player's save and a few managers, and writes each
 * answer to its path in the tree. kChecks ties a flag to a check and to the content that gates it;
 * RedDotManager walks that table through AllBadgeChecks, asks IsUnlocked and hands the answer to
 * the check. The checks keep no state: a run sets its paths to true or false anew, so the same
 * code lights a badge and puts it out. Only leaves are set here, as inner nodes follow from them.
 */
#include "game/shell/badges/badge_checks.h"

#include <algorithm>

#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/player_special.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/passes/pass_spec_extension.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_energy.h"
#include "game/save/player_equipment.h"
#include "game/save/player_profile.h"
#include "game/save/player_quest.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/social/leaderboard_system.h"
#include "game/social/patrol_manager.h"
#include "game/social/post_system.h"

namespace game {
namespace {

using std::ranges::any_of;

constexpr int kTowersWithBadges = 9;
constexpr int kStageIdsPerType = 1000;
constexpr int64_t kPatrolBadgeSeconds = 60 * 60;

// A category missing here gets no badge for free products. GetRedDot makes nodes that it does not
// know, so a misspelled path raises no error and lights a node of its own.
constexpr std::pair<eShopCategory, std::string_view> ShopRedDotPaths[] = {
    {eShopCategory::Gacha, "SHOP/MAIN/GACHA"},     {eShopCategory::Package, "SHOP/MAIN/PACKAGE"},
    {eShopCategory::Gem, "SHOP/MAIN/GEM"},         {eShopCategory::Material, "SHOP/MAIN/MATERIAL"},
    {eShopCategory::Coin, "SHOP/MAIN/COIN"},       {eShopCategory::Daily, "SHOP/PERIOD/DAILY"},
    {eShopCategory::Weekly, "SHOP/PERIOD/WEEKLY"}, {eShopCategory::Monthly, "SHOP/PERIOD/MONTHLY"}};

constexpr auto Data = PDManager::Data;
constexpr auto Set = RedDotManager::SetRedDot;

bool IsOpen(eContent content) {
    return Data().Content->IsUnlocked(content);
}

/// While a store reviews the build, nothing points at what is paid for.
bool MayPointAtPaid() {
    return !SpecCall::IsIapInspection();
}

// Compares the grade first, and the stat score only between equal grades: (3, 10.0) beats (2,
// 900.0). An empty slot counts as (0, 0.0), and a piece of equal worth is not better.
bool HasBetterEquipment(eEquipmentType slot) {
    const auto worth = [](const auto& item) {
        return item ? std::pair(item->Grade(), item->StatScore()) : std::pair(0, 0.0);
    };
    const auto worn = worth(Data().Equipment->GetEquipped(slot));
    return any_of(Data().Equipment->Items, [&](const auto& item) {
        return item->EquipmentType() == slot && !item->IsEquipped && worth(item) > worn;
    });
}

bool HasStarReward(eStageType type) {
    return any_of(Data().StageProgress->DicStageProgress, [&](const auto& entry) {
        const auto& [stageId, progress] = entry;
        // The type is the thousands part of the id: 2003 / 1000 = 2, so that stage counts for the
        // type whose value is 2. One open reward out of the three is enough.
        return stageId / kStageIdsPerType == static_cast<int>(type) &&
               (progress->CanReward(0) || progress->CanReward(1) || progress->CanReward(2));
    });
}

bool HasPassReward(ePassType type) {
    const auto pass = Data().Pass->GetActivePassByType(type);
    return pass && pass->HasClaimable() && MayPointAtPaid();
}

// Goes through the table of all skins in the category, not only the owned ones, because a skin
// that can now be unlocked counts too.
bool CanAdvance(const PlayerSkin& skins) {
    return any_of(SkinTables::All(skins.Category()),
                  [&](const SkinSpec& skin) { return skins.CanUnlock(skin.id) || skins.CanLevelUp(skin.id); });
}

// Being free is not enough: the condition must be met and the product must still be available.
// MayPointAtPaid is not asked, since nothing here costs money.
bool HasFreeProduct(eShopCategory category) {
    return any_of(Facade::Spec()->TShop().All(), [&](const TShop& row) {
        return row.Category == category && ShopManager::IsFreeShop(row.Id) && ShopManager::IsConditionMet(row.Id) &&
               ShopManager::CanPurchase(row.Id);
    });
}

void Check_Tower(bool) {
    const auto& towers = Data().Tower->DicTowerByType;
    for (int number = 1; number <= kTowersWithBadges; ++number) {
        // Needs TOWER1 and the eight types after it to have consecutive values: number 1 gives
        // TOWER1 itself, number 9 gives TOWER1 + 8. A type that the save lacks is set to false
        // rather than skipped, so an old light goes out.
        const auto found = towers.find(static_cast<eTowerType>(static_cast<int>(eTowerType::TOWER1) + number - 1));
        const TowerData* tower = found == towers.end() ? nullptr : found->second.get();
        Set("TOWER/TOWER_" + std::to_string(number),
            tower && tower->SpecTower()->isActive && tower->IsUnlocked() && tower->CanLevelUp());
    }
}

void Check_Chip(bool) {
    Set("HERO/CHIP/CHIP_MERGE", Data().Chip->HasMergeable());
    for (const eEquipmentType slot : base::EnumValues<eEquipmentType>()) {
        // The last key comes from base::EnumName, so a screen has to build its path from the same
        // name to find the badge.
        Set("HERO/CHIP/EQUIP_AVAILABLE/" + base::EnumName(slot), Data().Chip->HasUpgradeAvailable(slot));
    }
}

void Check_Equipment(bool isUnlocked) {
    for (const eEquipmentType slot : base::EnumValues<eEquipmentType>()) {
        Set("HERO/EQUIPMENT/EQUIP_BETTER/" + base::EnumName(slot), isUnlocked && HasBetterEquipment(slot));
        // Enhancing has a gate of its own on top of the group's, so a better piece is pointed out
        // even while enhancing is closed.
        Set("HERO/EQUIPMENT/ENHANCE/" + base::EnumName(slot),
            isUnlocked && IsOpen(eContent::UpgradeGear) && Data().Equipment->CanuLevelUp(slot));
    }
}

void Check_Trait(bool) {
    Set("HERO/TRAIT/TRAIT_UPGRADE", Data().Trait->CanLevelUp());
}

void Check_Quest(bool isUnlocked) {
    const auto hasReward = [](const auto& category) { return any_of(category.second, &QuestData::IsRewardable); };
    Set("HOME/QUEST", isUnlocked && any_of(Data().Quest->DicQuestByCategory, hasReward));
}

void Check_StageProgress(bool) {
    Set("HOME/STAGEPROGRESS/NORMAL", HasStarReward(eStageType::NORMAL));
    Set("HOME/STAGEPROGRESS/ELITE", HasStarReward(eStageType::ELITE));
}

void Check_Patrol(bool isUnlocked) {
    // 3600 seconds light it, 3599 do not. Time alone can carry it over the line, so the badge may
    // have to wait for AllFlagTimer to raise the flag.
    Set("HOME/PATROL/CLAIM", isUnlocked && PatrolManager::GetPatrolTimeSec() >= kPatrolBadgeSeconds);
}

void Check_Energy(bool) {
    Set("ENERGY/SUPPLY", Data().Energy->HasReadySupply());
}

void Check_Post(bool) {
    // One state is shown in two branches, so unread post lights both PROFILE and HOME.
    for (const char* path : {"PROFILE/POST", "HOME/MAIL"}) Set(path, PostSystem::Inst()->UnreadCount() > 0);
}

void Check_MonthlyReward(bool isUnlocked) {
    Set("HOME/TOPBAR_MENU/MONTHLY_REWARD", isUnlocked && Data().MonthlyReward->HasRedDot());
}

void Check_Pass(bool) {
    // Each lobby pass asks for its own content, so the group has no gate in kChecks. The dungeon's
    // pass below asks for none.
    Set("HOME/PASS", any_of(PassSpecExtension::LobbyPassContents,
                            [](const auto& pass) { return IsOpen(pass.second) && HasPassReward(pass.first); }));
    Set("SHIELD_DUNGEON/PASS", HasPassReward(ePassType::DungeonDome));
}

void Check_Attendance7Day(bool isUnlocked) {
    const PlayerAttendance7Day& week = *Data().Attendance7Day;
    Set("HOME/ATTENDANCE7DAY", isUnlocked && week.IsUnlocked() && !week.IsAllMilestoneClaimed() && week.HasRedDot());
}

void Check_Leaderboard(bool) {
    Set("HOME/LEADERBOARD", LeaderboardSystem::CanLikeStageToday());
}

void Check_AstralVow(bool) {
    const auto& vow = Data().Event->AstralVow;
    const bool isInviting =
        vow && vow->GetPhase() == EventPhase::InSeason && (vow->CanFreeDraw() || vow->HasClaimable());
    // Stands outside the season's condition, so a reward that is still pending after the season
    // lights the badge too.
    Set("HOME/ASTRALVOW", isInviting || Data().Event->HasPendingReward(AstralVowEvent::EVENT_ID));
}

void Check_NewbiePackage(bool isUnlocked) {
    // The projection turns each package into its PackageId first, since HasClaimable is asked by
    // id.
    Set("HOME/NEWBIE", isUnlocked && any_of(Data().NewbiePackage->Packages, NewbiePackageManager::HasClaimable,
                                            &NewbiePackageData::PackageId));
}

void Check_FirstPay(bool) {
    Set("HOME/FIRSTPAY", FirstPayManager::CanClaim() && MayPointAtPaid());
}

void Check_Profile(bool) {
    Set("HOME/PROFILE", Data().Profile->HasUnviewed());
}

// The group has no gate in kChecks because its badges need different contents; the dome's needs
// two at once.
void Check_Skin(bool) {
    const bool hasHero = IsOpen(eContent::Hero);
    Set("TOWER/CORESKIN", IsOpen(eContent::Skill) && CanAdvance(*Data().CoreSkin));
    Set("HERO/WEAPONSKIN", hasHero && CanAdvance(*Data().WeaponSkin));
    Set("HERO/CHARACTERSKIN", hasHero && CanAdvance(*Data().CharacterSkin));
    Set("HERO/DOMESKIN", hasHero && IsOpen(eContent::DomeUpgrade) && CanAdvance(*Data().DomeSkin));
}

void Check_Shop(bool isUnlocked) {
    for (const auto& [category, path] : ShopRedDotPaths) Set(path, isUnlocked && HasFreeProduct(category));

    const auto event = Data().Event->GetEvent(eEventType::AstralVow);
    // This badge and the next point at a season that the player has not looked at yet, not at
    // something to claim.
    Set("SHOP/TRADE/ASTRALEVENT", isUnlocked && event && IsOpen(eContent::AstralVow) && event->HasUnviewedSeason());
    const auto pass = Data().Pass->GetActivePassByType(ePassType::Stamina);
    Set("SHOP/TRADE/STAMINAPASS", isUnlocked && pass && pass->HasUnviewedShopSeason() && MayPointAtPaid());
}

void Check_Privilege(bool) {
    const PlayerSpecial& special = *Data().Special;
    const bool hasReward =
        special.CanClaimDailyReward(eItem::SPEICAL_PREMIUM) || special.CanClaimDailyReward(eItem::SPEICAL_NORMAL);
    Set("HOME/PRIVILEGE", hasReward && MayPointAtPaid());
}

void Check_ShieldDungeonDaily(bool isUnlocked) {
    Set("SHIELD_DUNGEON/DAILY", isUnlocked && Data().ShieldDungeonReward->CanClaimDaily());
}

// With Leave a check is not run while locked, and its badges keep their last state. A check that
// ignores its argument fits only such a row or one without a gate; with Clear it would go on
// lighting badges for locked content.
constexpr auto kLeave = BadgeCheck::WhenLocked::Leave;

// A flag needs a row here to have any effect, since a pass drops the flags that no row serves.
constexpr BadgeCheck kChecks[] = {
    {eRedDotFlag::TOWER, Check_Tower, eContent::Skill, kLeave},
    {eRedDotFlag::CHIP, Check_Chip, eContent::Hero, kLeave},
    {eRedDotFlag::EQUIPMENT, Check_Equipment, eContent::Hero},
    {eRedDotFlag::TRAIT, Check_Trait, eContent::Hero, kLeave},
    {eRedDotFlag::QUEST, Check_Quest, eContent::Quest},
    {eRedDotFlag::STAGE_PROGRESS, Check_StageProgress, eContent::ClearReward, kLeave},
    {eRedDotFlag::PATROL, Check_Patrol, eContent::AutoPatrol},
    {eRedDotFlag::ENERGY, Check_Energy},
    {eRedDotFlag::POST, Check_Post},
    {eRedDotFlag::MONTHLY_REWARD, Check_MonthlyReward, eContent::MonthlyReward},
    {eRedDotFlag::PASS, Check_Pass},
    {eRedDotFlag::ATTENDANCE7DAY, Check_Attendance7Day, eContent::Attendance7Day},
    {eRedDotFlag::LEADERBOARD, Check_Leaderboard},
    {eRedDotFlag::ASTRAL_VOW, Check_AstralVow},
    {eRedDotFlag::NEWBIE_PACKAGE, Check_NewbiePackage, eContent::NewbiePackage},
    {eRedDotFlag::FIRST_PAY, Check_FirstPay},
    {eRedDotFlag::PROFILE, Check_Profile},
    {eRedDotFlag::SKIN, Check_Skin},
    {eRedDotFlag::SHOP, Check_Shop, eContent::Shop},
    {eRedDotFlag::PRIVILEGE, Check_Privilege},
    {eRedDotFlag::SHIELD_DUNGEON_DAILY, Check_ShieldDungeonDaily, eContent::ShieldDungeon},
};

}  // namespace

// A row without a gate counts as open, so its check runs and receives true.
bool BadgeCheck::IsUnlocked() const {
    return !gate || IsOpen(*gate);
}

std::span<const BadgeCheck> AllBadgeChecks() {
    return kChecks;
}

}  // namespace game
