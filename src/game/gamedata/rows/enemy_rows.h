// The enemies' side of a battle: their kinds, how they move, the buffs they carry and the stages' gimmicks.
#pragma once

#include "base/ordered_map.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/columns.h"

namespace game {

/// A kind of enemy. Its texts are Enemy_Name_, Enemy_Desc_ and Enemy_Trait_ with the uid.
struct TEnemy {
    QS_COLUMNS(
        (std::string, id)  // "enemy_" and the uid
        (int, uid)
        (std::string, prefab_name)
        (std::string, icon)
        (bool, isShowToolTip)  // introduce the kind when it is first met
        (std::string, lobbyPrefab)
        (std::string, name)  // not read
        (std::string, trait)  // not read
        (std::string, desc)  // not read
        (eUnitClass, tribe)  // not read
        (eUnitRole, role)
        (std::string, move_type)  // key of a TEnemyMovePattern
        (float, speed)
        (std::vector<eUnitAttackType>, attack_type)
        (int, attack)
        (float, attack_delay)  // seconds
        (float, attack_range)
        (int, hp)  // before the growth of stage and wave
        (eElement, resist_damage_1) (int, resist_value_1)  // percent change of that element's damage
        (eElement, resist_damage_2) (int, resist_value_2)
        (eElement, resist_damage_3) (int, resist_value_3)
        (eEnemySkillStat, skill_1) (double, skill_value_1)
        (eEnemySkillStat, skill_2) (double, skill_value_2)
        (eEnemySkillStat, skill_3) (double, skill_value_3)
        (eEnemySkillStat, skill_4) (double, skill_value_4)
        (eEnemySkillStat, skill_5) (double, skill_value_5)
        (eEnemySkillStat, skill_6) (double, skill_value_6)
    );

    /// The five base stats and the element modifiers that are not 0.
    base::OrderedMap<eStat, float> SimpleStats;

    void Initialize();
    /// Throws for a stat that the row lacks.
    float operator[](eStat stat) const;
    double GetSkillArg(eEnemySkillStat stat, double defaultValue) const;
};

/// A way of coming down the screen, with its parameters.
struct TEnemyMovePattern {
    QS_COLUMNS(
        (std::string, id)
        (std::string, name)  // not read
        (eEnemyMovePattern, move_type)
        (eEnemyMoveStat, stat_a) (double, arg_a)
        (eEnemyMoveStat, stat_b) (double, arg_b)
        (eEnemyMoveStat, stat_c) (double, arg_c)
        (eEnemyMoveStat, stat_d) (double, arg_d)
        (eEnemyMoveStat, stat_e) (double, arg_e)
    );

    base::OrderedMap<eEnemyMoveStat, float> MoveStats;

    void Initialize();
    float GetArg(eEnemyMoveStat stat, float defaultValue) const;
};

/// A buff or debuff that a hit puts on an enemy.
struct TBuff {
    QS_COLUMNS(
        (int, index)
        (int, level)  // a higher level replaces a lower one of the same kind
        (eBuff, type)
        (std::string, desc)  // not read
        (double, retention)  // seconds
        (double, prob)  // percent
        (int, nest_count)  // most stacks on one enemy
        (double, arg1)  // the arguments are percentages
        (double, arg2)
        (double, arg3)
    );

    /// The first row of the kind, or null.
    static const TBuff* GetFirstByType(eBuff type);
    /// The one INJURED row, which no table holds. Every buff made from it sees the latest duration.
    static const TBuff* GetInjuredSpec(double seconds);
    static void BuildCache();
    static void InvalidateCache();
};

/// Stats that both sides get for the whole of one stage.
struct TGimmick {
    QS_COLUMNS(
        (int, id)
        (eStageType, battleType)
        (int, index)  // stage number
        (std::vector<eStat>, statType_ally)
        (std::vector<float>, statValue_ally)
        (std::vector<eStat>, statType_enemy)
        (std::vector<float>, statValue_enemy)
    );
};

}  // namespace game
