// Enemies, buffs and gimmicks.

#include <algorithm>

#include "game/gamedata/rows/enemy_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Judges the rows of TEnemy, TBuff and TGimmick, both alone and against the other tables, texts,
// sprites and templates that they name. Each Check function walks one table and tells the Checker
// which row and column to blame, then goes on, so a single run shows all the faults it meets.
// AreSameElement serves the three resistance cells of an enemy, where NONE is an unused cell and
// may repeat. The functions are private to the file and named only in kRules, so a new one must be
// added there to run.
bool AreSameElement(eElement a, eElement b) {
    return a == b && a != eElement::NONE;
}

void CheckEnemies(Checker& check) {
    for (const TEnemy& enemy : check.TEnemy().All()) {
        // The uid also builds the names of the texts and the sprite below, so the two must agree:
        // uid 7 needs the id enemy_7.
        check.That(enemy.id == fmt::format("enemy_{}", enemy.uid), {enemy, "id"}, "must be enemy_{}", enemy.uid);
        check.That(base::IsEnumMember(enemy.role), {enemy, "role"}, "is empty");
        check.That(enemy.hp > 0, {enemy, "hp"}, "must be above 0");
        check.That(check.TEnemyMovePattern().Get(enemy.move_type), {enemy, "move_type"},
                   "TEnemyMovePattern has no row \"{}\"", enemy.move_type);
        check.That(!AreSameElement(enemy.resist_damage_2, enemy.resist_damage_1), {enemy, "resist_damage_2"},
                   "the row already has this element");
        // The second cell is compared with the first, and the third with both, so the later cell
        // of a pair is the one to be blamed.
        check.That(!AreSameElement(enemy.resist_damage_3, enemy.resist_damage_1) &&
                       !AreSameElement(enemy.resist_damage_3, enemy.resist_damage_2),
                   {enemy, "resist_damage_3"}, "the row already has this element");

        for (const char* part : {"Name", "Desc", "Trait"}) {
            check.Text({enemy, "uid"}, fmt::format("Enemy_{}_{}", part, enemy.uid));
        }
        check.Sprite({enemy, "uid"}, fmt::format("Ingame_Enemy_{}", enemy.uid));
        check.Sprite({enemy, "icon"}, enemy.icon);
        check.Template({enemy, "prefab_name"}, enemy.prefab_name);
        if (!enemy.lobbyPrefab.empty()) check.Template({enemy, "lobbyPrefab"}, enemy.lobbyPrefab);
    }
}

void CheckBuffs(Checker& check) {
    for (const eBuff kind : base::EnumValues<eBuff>()) {
        const bool hasRow = std::ranges::count(check.TBuff().All(), kind, &TBuff::type) > 0;
        // INJURED is the one kind that may go without a row; a new member of eBuff needs one at
        // once.
        check.Needs(hasRow || kind == eBuff::INJURED, "TBuff", "a row of {}", base::EnumName(kind));
    }
    for (const TBuff& buff : check.TBuff().All()) {
        // Only the two burning kinds have their arg2 judged; other buffs may leave it at 0.
        const bool isBurn = buff.type == eBuff::BURN || buff.type == eBuff::SHORT_BURN;
        check.That(!isBurn || buff.arg2 > 0, {buff, "arg2"}, "is the time between two ticks, and must be above 0");
    }
}

void CheckGimmicks(Checker& check) {
    for (const TGimmick& gimmick : check.TGimmick().All()) {
        check.Paired({gimmick, "statValue_ally"}, gimmick.statValue_ally.size(), gimmick.statType_ally.size());
        check.Paired({gimmick, "statValue_enemy"}, gimmick.statValue_enemy.size(), gimmick.statType_enemy.size());
        for (const eStat stat : gimmick.statType_ally) check.StatText({gimmick, "statType_ally"}, stat);
        for (const eStat stat : gimmick.statType_enemy) check.StatText({gimmick, "statType_enemy"}, stat);
    }
}

const Rules kRules{CheckEnemies, CheckBuffs, CheckGimmicks};

}  // namespace
}  // namespace pack
