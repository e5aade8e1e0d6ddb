// The player's side of a battle: towers, their levels, the ability cards and the projectiles' tuning.
#pragma once

#include <array>
#include <span>

#include "base/ordered_map.h"
#include "game/battle/stats/stat_id.h"
#include "game/battle/stats/stat_modifier.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/columns.h"

namespace game {

/// Three neighbouring columns read as one: a stat with its main and sub value. An empty slot has the stat NONE.
struct StatSlot {
    eStat stat;
    double value;
    double valueSub;
};

/// A kind of tower; the hero and the dome have a row too.
struct TTower {
    QS_COLUMNS(
        (int, id)
        (int, sort)  // place in the tower list; the tutorial points at 0
        (bool, isActive)  // false shows the tower as coming soon
        (int, unlock_level)  // account level
        (eTowerType, tower_type)
        (std::string, name)  // text key
        (std::string, desc)  // text key
        (eElement, attribute)
        (double, attack)  // base of TOWER_ATK
        (double, attack_range)
        (double, attack_delay)  // seconds
        (double, impact_rate)  // not read
        (double, explosive_rate)  // not read
        (double, knockback)
        (int, rangeType)  // the number in the text key UIRANGETYPE_n
        (eStat, stat_a) (double, arg_a) (double, arg_a_s)
        (eStat, stat_b) (double, arg_b) (double, arg_b_s)
        (eStat, stat_c) (double, arg_c) (double, arg_c_s)
        (eStat, stat_d) (double, arg_d) (double, arg_d_s)
        (eStat, stat_e) (double, arg_e) (double, arg_e_s)
        (eStat, stat_f) (double, arg_f) (double, arg_f_s)
        (std::string, prefab_name)  // unit template; "Hero" and "Dome" mark those two rows
        (std::string, icon)
    );

    /// The base stats and the filled slots.
    base::OrderedMap<eStat, StatValue> towerStats;

    void Initialize();
    std::array<StatSlot, 6> Slots() const;
};

/// One level of one kind of tower.
struct TTowerLevelUp {
    QS_COLUMNS(
        (int, index)
        (eTowerType, tower_type)
        (int, level)
        (std::int64_t, cost)  // tower cards from this level to the next
        (std::int64_t, gold_cost)
        (double, acc_cri_dmg)  // critical damage that the player gains by owning this level
        (double, attack)  // multiplies the tower's TOWER_ATK
        (double, attack_range)  // added to the tower's range
        (double, attack_delay)  // percent cut of the tower's delay
        (eStat, stat_a) (double, arg_a) (double, arg_a_s)
        (eStat, stat_b) (double, arg_b) (double, arg_b_s)
        (eStat, stat_c) (double, arg_c) (double, arg_c_s)
        (eStat, stat_d) (double, arg_d) (double, arg_d_s)
        (eStat, stat_e) (double, arg_e) (double, arg_e_s)
        (int, card_id)  // the ability card that this level unlocks, or 0
        (bool, uiNotice)  // the information screen lists this level's changes
    );

    base::OrderedMap<eStat, StatValue> towerStats;

    void Initialize();
    std::array<StatSlot, 5> Slots() const;
};

/// An ability card of the battle's draw.
struct TTowerAbility {
    QS_COLUMNS(
        (int, id)
        (eTowerType, tower_type)
        (int, rank)  // 0 places the tower; 1 to 3 is the rank that the tower needs
        (eAbilityType, abilityType)
        (std::string, icon)
        (int, weight)
        (eStat, stat_a) (double, arg_a) (double, arg_a_s)
        (eStat, stat_b) (double, arg_b) (double, arg_b_s)
        (eStat, stat_c) (double, arg_c) (double, arg_c_s)
        (eStat, stat_d) (double, arg_d) (double, arg_d_s)
        (eStat, stat_e) (double, arg_e) (double, arg_e_s)
        (std::vector<int>, need_abilities)  // any one of these cards must have been taken
        (eTowerType, need_tower)  // must be in play at need_tower_rank
        (int, need_tower_rank)
        (int, max_count)  // copies per battle
    );

    /// The tower level that unlocks the card; 0 when it is there from the start.
    int UnlockTowerLevel = 0;
    /// What the card adds to its tower when it is taken.
    base::OrderedMap<eStat, StatModifier> towerStats;

    void Initialize(std::span<const TTowerLevelUp> levels);
    std::array<StatSlot, 5> Slots() const;
    /// What fills the description: the values that are not 0, or a lone value and the first slot's sub value.
    std::vector<std::string> DescArguments() const;
    /// The description with the card's values filled in, without colour markers.
    std::string GetDescLocalize() const;
    /// 1.5 reads "+1.5", -2 reads "-2".
    static std::string FormatSigned(double v);
};

/// The tuning of one projectile template.
struct TTowerMissile {
    QS_COLUMNS(
        (int, id)
        (std::string, prefab_name)
        (std::string, desc)  // not read
        (eTowerType, tower_type)  // not read
        (eElement, attribute)  // used when the firing code names no element
        (double, attack_rate)  // percent of the damage; 0 leaves it unchanged
        (eStat, stat_a) (double, arg_a) (double, arg_a_s)
        (eStat, stat_b) (double, arg_b) (double, arg_b_s)
        (eStat, stat_c) (double, arg_c) (double, arg_c_s)
        (eStat, stat_d) (double, arg_d) (double, arg_d_s)
        (eStat, stat_e) (double, arg_e) (double, arg_e_s)
        (eStat, stat_f) (double, arg_f) (double, arg_f_s)
        (eStat, stat_g) (double, arg_g) (double, arg_g_s)
    );

    std::array<StatSlot, 7> Slots() const;

    /// The first row that tunes the template, or null.
    static const TTowerMissile* GetByPrefabName(std::string_view prefabName);
    static void BuildCache();
    static void InvalidateCache();
};

/// The six values that the information screen shows for a kind of tower.
struct TTowerInfo {
    QS_COLUMNS(
        (int, id)
        (eTowerType, tower_type)
        (eStatType, stat_0)
        (eStatType, stat_1)
        (eStatType, stat_2)
        (eStatType, stat_3)
        (eStatType, stat_4)
        (eStatType, stat_5)
    );
};

}  // namespace game
