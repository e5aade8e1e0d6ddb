// What screens tell the tutorial: the player has opened, closed or done something that a step may be waiting for.
#pragma once

#include "base/enum.h"

namespace game {

// SELECTABILITY is raised by a pick in the level-up choice. Nothing raises SHIELD_DUNGEON_ENTER, so no step may wait
// for it.
QS_ENUM(eTutorialEvent,
        None, SELECTABILITY, STAGE_CHEST_ON, STAGE_CHEST_REWARD, STAGE_CHEST_OFF, CHIPINFO_ON, CHIP_EQUIP, TRAIT_ON,
        TRAIT_POPUP_ON, TRAIT_UNLOCK, TOWER_INFO_ON, TOWER_UPGRADE, TOWER_INFO_OFF, HERO_EQUIP_UPGRADE_ON,
        HERO_EQUIP_UPGRADE_TAB, HERO_EQUIP_UPGRADE, PATROL_ON, PATROL_CLAIM, DUNGEON_ENTER, CLEAR_GUIDE_QUEST,
        OPEN_SHOP = 1001, OPEN_HERO, OPEN_HOME, OPEN_TOWER, OPEN_DUNGEON, SHIELD_DUNGEON_ENTER,
        REWARD_OFF = 2000, TRAIT_ABILITY_OFF = 3000, OPEN_SKIN_EFFECT = 4000, EQUIP_SKIN_EFFECT, PLAY_GAME = 5000);

}  // namespace game
