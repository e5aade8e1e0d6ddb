// Account levels, traits and contents.

#include <algorithm>

#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Checks the growth of an account: its levels with their rewards, its traits, and the level at
// which contents, towers and tutorials open. CheckAccountLevels wants TUserLevel without gaps, and
// CheckUnlocks leans on the same table, since each unlock level is looked up there through
// CheckUnlockLevel. CheckTraits does the same for trait levels, and also follows cards, stats and
// icons to what they name.
void CheckAccountLevels(Checker& check) {
    check.Consecutive("TUserLevel", "level", ColumnOf(check.TUserLevel().All(), &TUserLevel::level));
    for (const TUserLevel& level : check.TUserLevel().All()) {
        check.That(level.exp > 0, {level, "exp"}, "must be above 0");
        check.Paired({level, "reward_count"}, level.reward_count.size(), level.reward_id.size());
        for (const std::string& item : level.reward_id) check.Item({level, "reward_id"}, item);
    }
}

void CheckTraits(Checker& check) {
    // A level may have several rows.
    std::vector<int> levels = ColumnOf(check.TTrait().All(), &TTrait::level);
    std::ranges::sort(levels);
    // Only neighbours are removed by unique, so the sort has to come first. Levels 3, 1, 1, 2, 3
    // become 1, 2, 3, and the repeats are not taken for a break in the row.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    check.Consecutive("TTrait", "level", levels);
    check.Needs(check.TTrait().Get(1), "TTrait", "a row with index 1, for the tutorial");

    for (const TTrait& trait : check.TTrait().All()) {
        // A card_id of 0 means that the trait gives no card.
        check.That(trait.card_id == 0 || check.TTowerAbility().Get(trait.card_id), {trait, "card_id"},
                   "TTowerAbility has no id {}", trait.card_id);
        check.StatText({trait, "stat"}, trait.stat);
        check.Sprite({trait, "icon"}, trait.icon);
    }
}

void CheckUnlockLevel(Checker& check, const Blame& blame, int level) {
    // A level below 1 stands for no condition and passes; any other must be one that an account
    // can reach.
    check.That(level < 1 || SpecExtension::GetByLevel(check.TUserLevel(), level), blame, "TUserLevel has no level {}",
               level);
}

void CheckUnlocks(Checker& check) {
    for (const eContent content : base::EnumValues<eContent>()) {
        // Counting finds both faults at once: a content without a row, and one with two rows that
        // could disagree about its level.
        check.Needs(std::ranges::count(check.TContent().All(), content, &TContent::contentType) == 1, "TContent",
                    "exactly one row of {}", base::EnumName(content));
    }
    for (const TContent& content : check.TContent().All())
        CheckUnlockLevel(check, {content, "unlockLevel"}, content.unlockLevel);
    for (const TTower& tower : check.TTower().All())
        CheckUnlockLevel(check, {tower, "unlock_level"}, tower.unlock_level);
    for (const TTutorial& tutorial : check.TTutorial().All()) {
        CheckUnlockLevel(check, {tutorial, "unlockLevel"}, tutorial.unlockLevel);
        // An empty scene is allowed; otherwise the text must be a member's name.
        check.That(tutorial.sceneType.empty() || base::ParseEnum<eSceneType>(tutorial.sceneType),
                   {tutorial, "sceneType"}, "must be SPLASH, LOBBY, INGAME or empty");
    }
}

const Rules kRules{CheckAccountLevels, CheckTraits, CheckUnlocks};

}  // namespace
}  // namespace pack
