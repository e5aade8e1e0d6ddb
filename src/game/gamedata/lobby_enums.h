// The enumerations that the lobby's tables are written in: items, contents, the shop, missions and events.
#pragma once

#include "base/enum.h"

namespace game {

/// The scene that the game is in.
QS_ENUM(eSceneType, SPLASH, LOBBY, INGAME);

/// A feature of the lobby that unlocks with progress.
QS_ENUM(eContent,
    Shop, ClearReward, Hero, Skill, StageElite, AutoPatrol, Dungeon, UpgradeGear, Quest, Attendance7Day, MonthlyReward,
    FirstPurchase, NewbiePackage, ShieldDungeon, QuestPass, StaminaPass, LevelPass, DomeDungeonPass, DomeUpgrade,
    AstralVow);

/// An item's family. SPEICAL are the privileges; SHOP is a shop product granted as an item.
QS_ENUM(eItemMainType,
    CURRENCY = 1, EQUIPMENT, TOWER_CARD, CHIP, RANDOM_BOX, PROFILE, CHARACTER_SKIN, WEAPON_SKIN, CORE_SKIN,
    PASS_UNLOCK, DOME_SKIN, SPEICAL, SELECT_BOX, SHOP);

/// Whether amounts of an item merge into one entry of a reward bundle.
QS_ENUM(eItemStackType, STACK = 1, UNSTACK);

QS_ENUM(eRarity, COMMON = 1, GREAT, RARE, EPIC, LEGENDARY, MYTHIC, IMMORTAL);

/// One of the hero's six slots, for equipment and chips alike.
QS_ENUM(eEquipmentType, SHIELD = 1, HELMET, CHEST, WEAPON, CORE, SHOES);

QS_ENUM(eProfileType, AVATAR = 1, FRAME);

/// A screen that a "go there" button leads to.
QS_ENUM(ePathType,
    STAGE_NORMAL, STAGE_ELITE, CHIP_GACHA, PACKAGE, HERO_CHIP, HERO_EQUIPMENT, HERO_TRAIT, TOWER, DUNGEON, PATROL,
    ENERGY_REFILL, DOME, CLEAR_REWARD, DAILY_QUEST, ASTRAL_VOW, GUARDIAN_PACT, SHIELD_DUNGEON);

/// A condition of an unlock, an offer or an achievement. "No condition" is -1.
QS_ENUM(eConditionType,
    None = -1, Stage, IAP, Achievement, AdWatch, RevenueMin, RevenueMax, IAPUser, IAPAverageMin, IAPAverageMax,
    RemoveAd, KillEnemy, KillBoss, UnlockSkill, RefineEquipment, RefineChip, AcquireLegendChip, AcquireLegendEquipment,
    FirstLogin, SocialLink, AttendanceDay, GameLose, UnlockSkinCharacter, UnlockSkinCore, UnlockSkinDome,
    UnlockSkinWeapon);

QS_ENUM(eShopCategory,
    Gacha, Package, Gem, Material, Coin, Daily, Weekly, Monthly, AstralEvent, StaminaPass, Dummy = 998, etc);

/// The moment at which an offer can appear.
QS_ENUM(eTriggerType, None, Lobby, Purchase, FailGame);

QS_ENUM(ePassType, Level = 1, Quest, Stamina, DungeonDome);

QS_ENUM(ePassProgressType, Level = 1, QuestAll, Stamina, PlayDomeDungeon);

QS_ENUM(ePassTrack, FREE, PAID, PREMIUM);

/// A counter that quests and missions read.
QS_ENUM(eMissionType,
    DAILY_JOIN, USE_ENERGY_COUNT, CHIP_MERGE_COUNT, CHIP_MERGE_COUNT_ACC, EQ_DISASSEMBLE_COUNT,
    EQ_DISASSEMBLE_COUNT_ACC, CLEAR_NORMAL, CLEAR_ELITE, EQUIP_CHIP, UPGRADE_RESEARCH, UPGRADE_SKILL, UPGRADE_GEAR,
    PATROL_QUICK, CONSUME_ENERGY, CLAIM_AD_REWARD, CHALLENGE_ELITE, KILL_ENEMY_ACC, CONSUME_GEM, CUMULATIVE_LOGIN_DAY,
    PLAYER_LEVEL_REACH, CLEAR_NORMAL_AT, CLEAR_ELITE_AT, CLAIM_SUPPLY, CLAIM_CLEAR_DOUBLE, CHALLENGE_EQUIP_DUNGEON,
    REFINE_EQUIPMENT, ACQUIRE_EPIC_CHIP, OPEN_PREMIUM_GACHA, UPGRADE_DOME, CHALLENGE_SHIELD_DUNGEON);

/// How an attendance mission's progress is measured.
QS_ENUM(eProgressType, REACH, ACCUM, DAILY_OPEN, EVENT);

QS_ENUM(eQuestCategory, DAILY = 1);

QS_ENUM(eEventType, AstralVow, Ark);

/// How an event's seasons recur.
QS_ENUM(RepeatType, ONCE, REPEAT, CRON);

}  // namespace game
