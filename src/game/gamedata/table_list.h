// The list of all tables, in the payload's order: the type of the key, and the row class that also names the table.
#pragma once

// clang-format off
#define QS_SPEC_TABLES(TABLE) \
    TABLE(int, eDomeScienceLevel) \
    TABLE(std::string_view, ServerPriceTemplate) \
    TABLE(std::string_view, ServerShop) \
    TABLE(int, TArkBanSet) \
    TABLE(int, TArkCard) \
    TABLE(int, TArkEnemyPool) \
    TABLE(int, TArkExchange) \
    TABLE(int, TArkFloor) \
    TABLE(int, TArkModule) \
    TABLE(int, TArkOption) \
    TABLE(int, TArkPack) \
    TABLE(int, TArkPass) \
    TABLE(int, TArkRankTier) \
    TABLE(std::string_view, TAstralVow) \
    TABLE(int, TAstralVowOption) \
    TABLE(int, TAttendance7Day) \
    TABLE(std::string_view, TAttendance7DayMilestone) \
    TABLE(int, TAvatar) \
    TABLE(int, TBuff) \
    TABLE(int, TCharacterSkin) \
    TABLE(int, TCharacterSkinLevel) \
    TABLE(int, TChest) \
    TABLE(int, TChip) \
    TABLE(int, TContent) \
    TABLE(int, TCoreSkin) \
    TABLE(int, TCoreSkinLevel) \
    TABLE(int, TDomePromotion) \
    TABLE(int, TDomeScience) \
    TABLE(int, TDomeSkin) \
    TABLE(int, TDomeSkinLevel) \
    TABLE(int, TDungeonUnlock) \
    TABLE(std::string_view, TEnemy) \
    TABLE(std::string_view, TEnemyMovePattern) \
    TABLE(int, TEquipment) \
    TABLE(int, TEquipmentLevel) \
    TABLE(int, TEquipmentLevelMaterial) \
    TABLE(int, TEquipmentOption) \
    TABLE(int, TEquipmentOptionGrade) \
    TABLE(int, TEquipmentOptionPrice) \
    TABLE(int, TEquipmentOptionSelectCount) \
    TABLE(int, TEquipmentOptionSelectValue) \
    TABLE(std::string_view, TEventMilestoneReward) \
    TABLE(int, TEventSchedule) \
    TABLE(int, TEventSeason) \
    TABLE(int, TFrame) \
    TABLE(int, TGacha) \
    TABLE(int, TGimmick) \
    TABLE(int, TGuideMission) \
    TABLE(std::string_view, TItem) \
    TABLE(std::string_view, TLeaderBoard) \
    TABLE(int, TMission) \
    TABLE(int, TMonthlyReward) \
    TABLE(std::string_view, TMonthlyRewardBonus) \
    TABLE(int, TNewbiePackage) \
    TABLE(int, TOffer) \
    TABLE(int, TOfferProduct) \
    TABLE(std::string_view, TOption) \
    TABLE(int, TPass) \
    TABLE(int, TPassLevel) \
    TABLE(int, TPrivilege) \
    TABLE(int, TPrivilegeReward) \
    TABLE(int, TSelectChest) \
    TABLE(int, TShieldDungeonBuff) \
    TABLE(int, TShieldDungeonDailyReward) \
    TABLE(std::string_view, TShieldDungeonProgressReward) \
    TABLE(std::string_view, TShop) \
    TABLE(int, TStageProgressReward) \
    TABLE(int, TStageReward) \
    TABLE(std::string_view, TStoreAchievement) \
    TABLE(int, TTower) \
    TABLE(int, TTowerAbility) \
    TABLE(int, TTowerInfo) \
    TABLE(int, TTowerLevelUp) \
    TABLE(int, TTowerMissile) \
    TABLE(int, TTrait) \
    TABLE(int, TTutorial) \
    TABLE(int, TUserLevel) \
    TABLE(int, TWaveReward) \
    TABLE(int, TWeaponSkin) \
    TABLE(int, TWeaponSkinLevel)
// clang-format on

namespace game {

// Drops the key type and keeps only the row class, so TABLE(int, TArkCard) becomes struct
// TArkCard; and nothing else. The unused Key parameter has to stay, because each entry of the list
// passes two arguments. A macro that needs the key as well can be handed to the same list in the
// same way.
#define QS_DECLARE_ROW(Key, Row) struct Row;
// Forward-declares the row classes inside namespace game, which is enough to hold pointers and
// references to rows; reading a row's fields needs the header that defines it. The first entry
// becomes struct eDomeScienceLevel, so despite its prefix that name is a row class here and cannot
// also be an enum in this namespace. An entry listed twice would still compile at this point,
// since C++ allows a struct to be declared repeatedly. A new last entry needs a backslash on the
// line before it, or the macro ends early. The helper macro is undefined afterwards, which leaves
// its name free for other uses of the list.
QS_SPEC_TABLES(QS_DECLARE_ROW)
#undef QS_DECLARE_ROW

}  // namespace game
