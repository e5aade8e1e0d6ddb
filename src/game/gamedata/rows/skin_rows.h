// The four skin collections. A skin's rarity is that of its piece item; its n-th level row is its level n.
#pragma once

#include "game/battle/stats/stat_id.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"

namespace game {

/// A skin of the hero.
struct TCharacterSkin {
    QS_COLUMNS(
        (int, id)
        (std::string, name)  // text key
        (eTowerType, tower)  // the tower that its ability belongs to
    );
};

/// A level of a hero skin.
struct TCharacterSkinLevel {
    QS_COLUMNS(
        (int, id)  // orders the levels of a skin
        (int, skinId)
        (std::vector<eStat>, stats)  // granted while the skin is owned
        (std::vector<float>, values)
        (eStat, abilityStatId)  // granted while the ability is equipped
        (int, abilityStatValue)
        (eItem, upgradeItem)
        (int, upgradePrice)  // pieces to leave this level; on level 1 also to unlock the skin
    );
};

/// A skin of the weapon.
struct TWeaponSkin {
    QS_COLUMNS(
        (int, id)
        (std::string, name)  // text key
    );
};

/// A level of a weapon skin.
struct TWeaponSkinLevel {
    QS_COLUMNS(
        (int, id)  // orders the levels of a skin
        (int, skinId)
        (std::vector<eStat>, stats)  // granted while the skin is owned
        (std::vector<float>, values)
        (eItem, upgradeItem)
        (int, upgradePrice)  // pieces to leave this level; on level 1 also to unlock the skin
    );
};

/// A skin of the core.
struct TCoreSkin {
    QS_COLUMNS(
        (int, id)
        (std::string, name)  // text key
        (eTowerType, tower)  // the tower that its ability belongs to
    );
};

/// A level of a core skin.
struct TCoreSkinLevel {
    QS_COLUMNS(
        (int, id)  // orders the levels of a skin
        (int, skinId)
        (std::vector<eStat>, stats)  // granted while the skin is owned
        (std::vector<float>, values)
        (eItem, upgradeItem)
        (int, upgradePrice)  // pieces to leave this level; on level 1 also to unlock the skin
        (std::vector<eStat>, abilityStatId)  // granted while the ability is equipped
        (std::vector<int>, abilityStatValue)
    );
};

/// A skin of the dome.
struct TDomeSkin {
    QS_COLUMNS(
        (int, id)
        (std::string, name)  // text key
        (eTowerType, tower)  // the tower that its ability belongs to
    );
};

/// A level of a dome skin.
struct TDomeSkinLevel {
    QS_COLUMNS(
        (int, id)  // orders the levels of a skin
        (int, skinId)
        (std::vector<eStat>, stats)  // granted while the skin is owned
        (std::vector<float>, values)
        (eItem, upgradeItem)
        (int, upgradePrice)  // pieces to leave this level; on level 1 also to unlock the skin
        (std::vector<eStat>, abilityStatId)  // granted while the ability is equipped
        (std::vector<float>, abilityStatValue)
    );
};

}  // namespace game
