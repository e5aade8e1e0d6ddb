// Steps that open the popups which show nothing without data.

#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_stage.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using namespace game;

/// From "GOLD:500,GEM:20".
RewardBundle BundleOf(const std::string& list) {
    RewardBundle bundle;
    // For "GOLD:500,GEM:20" the first round finds the colon at 4 and the comma at 8, and adds 500
    // gold. The second starts at 9, finds no comma and ends at 15, the list's length. That sets
    // start to 16, which ends the loop.
    for (size_t start = 0; start < list.size();) {
        // A search that finds no comma returns npos, and the minimum turns that into the end of
        // the list for the last entry.
        const size_t end = std::min(list.find(',', start), list.size());
        const size_t colon = list.find(':', start);
        // The colon must lie inside this entry. In "GOLD,GEM:20" the first colon is at 8, past the
        // comma at 4, so it belongs to the next entry and the list is refused. A colon missing
        // altogether gives npos and fails the same test.
        if (colon >= end) throw Failure("each reward is written ITEM:AMOUNT");
        bundle.Add(Named<eItem>(list.substr(start, colon - start)),
                   std::stoll(list.substr(colon + 1, end - colon - 1)));
        start = end + 1;
    }
    return bundle;
}

const ScriptStep kSteps[] = {
    {"show-rewards ITEM:AMOUNT,...", "Opens the reward popup, and grants nothing",
     [](Driver&, const Words& words) { PopupManager::Show<PopupRewardCommon>()->SetData(BundleOf(words[0])); }},
    {"show-card ID", "Opens the popup that explains an ability card",
     [](Driver&, const Words& words) {
         const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(words.Int(0));
         // Checked before the popup is shown, so a wrong ID fails the step without leaving an
         // unfilled popup on the screen.
         if (!card) throw Failure("there is no such card");
         PopupManager::Show<PopupSkillInfo>()->SetData(card);
     }},
    {"stage-hp STAGE_TYPE STAGE PERCENT", "Records a win of the stage with so much of the dome left, and pays nothing",
     [](Driver& driver, const Words& words) {
         AwaitPlayer(driver);
         const auto type = Named<eStageType>(words[0]);
         PDManager::Data().StageProgress->TryClearStage(PlayerStageProgress::KeyOf(type, words.Int(1)), words.Int(2));
     }},
    {"show-item ITEM [AMOUNT]", "Explains an item; without an amount, it counts the player's own",
     [](Driver&, const Words& words) {
         // The amount's absence selects the counting mode as well: the 0 passed along with Owned
         // is a filler, not an amount to show.
         const bool isOwned = !words.Has(1);
         PopupItemInfo::Open(Named<eItem>(words[0]), isOwned ? 0 : std::stoll(words[1]),
                             isOwned ? eCountMode::Owned : eCountMode::Provided);
     }},
};

}  // namespace
}  // namespace playtest
