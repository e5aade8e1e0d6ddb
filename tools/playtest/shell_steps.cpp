// Steps for popups, toasts, badges and the other things that every screen shares.
#include "engine/scene/element.h"
#include "engine/scene/scenes.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/items/reward_cells.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_content_unlock.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/ui_tooltip_manager.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using namespace game;

// Where the rewards of the fly step set out from.
constexpr Vec2 kMidScreen{540, 960};
constexpr float kBannerSeconds = 3;

/// Reads "GOLD:500 GEM:20".
RewardBundle BundleIn(const std::string& list) {
    RewardBundle bundle;
    // In "GOLD:500 GEM" the second entry has no colon and counts as one gem. That case has to be
    // tested before the amount is cut out: npos + 1 wraps round to 0, so the item's name itself
    // would be parsed as a number.
    for (const std::string_view entry : engine::SplitWords(list)) {
        const std::size_t colon = entry.find(':');
        const int64_t amount = colon == entry.npos ? 1 : std::stoll(std::string(entry.substr(colon + 1)));
        bundle.Add(Named<eItem>(std::string(entry.substr(0, colon))), amount);
    }
    return bundle;
}

const ScriptStep kPopup{"popup TYPE", "Opens a popup, without giving it data", [](Driver& driver, const Words& words) {
                            AwaitPlayer(driver);
                            // Only the opening is checked. The popup gets no data from this step,
                            // so one that depends on data needs a step that supplies it.
                            if (!PopupManager::Show(Named<ePopupType>(words[0])))
                                throw Failure("no template has that popupType");
                        }};

const ScriptStep kExpectPopup{
    "expect-popup TYPE [TIME]", "Waits until that popup is open", [](Driver& driver, const Words& words) {
        driver.Game();
        // Parsed once, before the wait, so an unknown type fails immediately instead of timing
        // out.
        const auto type = Named<ePopupType>(words[0]);
        driver.Await("the popup", [&] { return PopupManager::IsOpened(type); }, words.Seconds(1, kPatienceSeconds));
    }};

// Counts the popups of every stack, so one left open anywhere keeps the step waiting until its
// patience ends.
const ScriptStep kExpectNoPopup{
    "expect-no-popup", "Waits until no popup is open", [](Driver& driver, const Words&) {
        driver.Game();
        driver.Await("the last popup's closing", [] { return PopupManager::AllStackCount() == 0; }, kPatienceSeconds);
    }};

const ScriptStep kClosePopups{
    "close-popups", "Closes popups until none has come for a second", [](Driver& driver, const Words&) {
        driver.Game();
        constexpr int kMostRounds = 20;
        // Each round gives a popup one second to show up. If none does, the wait returns false and
        // the step is done; otherwise all are closed and the second starts anew, which catches
        // popups that open when another closes. After 20 rounds of closing, one more popup is a
        // failure, so a popup that always returns cannot hold the script for ever.
        for (int round = 0; driver.WaitUntil([] { return PopupManager::AllStackCount() > 0; }, 1); ++round) {
            if (round == kMostRounds) throw Failure("popups keep opening");
            PopupManager::CloseAll();
        }
    }};

const ScriptStep kExpectBadge{
    "expect-badge PATH [off]", "Waits until the badge is lit, or is not", [](Driver& driver, const Words& words) {
        AwaitPlayer(driver);
        driver.Await(
            "the badge", [&] { return RedDotManager::GetRedDot(words[0])->value != words.Has(1); }, kPatienceSeconds);
    }};

const ScriptStep kShowMessage{"show-message TITLE TEXT", "Opens the message box with two buttons",
                              [](Driver& driver, const Words& words) {
                                  driver.Game();
                                  PopupCommon::ShowConfirm(words[0], words[1], {});
                              }};

// Waits for the save, unlike the plain message box above, which needs only a running game.
const ScriptStep kShowGemConfirm{"show-gem-confirm COST", "Asks to spend gems", [](Driver& driver, const Words& words) {
                                     AwaitPlayer(driver);
                                     PopupGemConfirm::Show(words.Int(0), "playtest", "playtest", {});
                                 }};

const ScriptStep kShowBanner{
    "show-banner TEXT [start|boss]", "Shows the battle's banner", [](Driver& driver, const Words& words) {
        using enum PopupBossToast::eBossToastBg;
        driver.Game();
        // No second word gives the normal background and "boss" the boss one. Any other word, not
        // just "start", gives the background for the start of a game.
        const auto background = !words.Has(1) ? NORMAL : words[1] == "boss" ? BOSS : GAME_START;
        ToastManager::Show<PopupBossToast>()->SetData(words[0], background, kBannerSeconds);
    }};

const ScriptStep kShowPower{"show-power FROM TO", "Shows a change of attack power",
                            [](Driver& driver, const Words& words) {
                                driver.Game();
                                ToastManager::Show<PopupAtkPowerToast>()->SetData(words.Int(0), words.Int(1));
                            }};

const ScriptStep kShowUnlock{
    "show-unlock CONTENT", "Announces a content", [](Driver& driver, const Words& words) {
        AwaitPlayer(driver);
        // Forget lets the announcement play on by itself, so the step returns while it is still on
        // the screen. A script that needs it finished has to wait in a later step.
        ToastManager::Show<ToastContentUnlock>()->PlayAsync(Named<eContent>(words[0])).Forget();
    }};

const ScriptStep kShowTooltip{
    "show-tooltip X Y LINK [ITEMS]", "Shows the bubble of a term or of items, as in \"GOLD:500 GEM:20\"",
    [](Driver& driver, const Words& words) {
        // The item names and amounts come from the line itself, not from what the player holds.
        AwaitPlayer(driver);
        const RewardBundle rewards = BundleIn(words.Has(3) ? words[3] : "");
        UITooltipManager::Inst()->Show(Vec2(words.Number(0), words.Number(1)), words[2], &rewards);
    }};

const ScriptStep kShowItems{"show-items NAME ITEMS", "Fills the row or grid of cells of that name",
                            [](Driver& driver, const Words& words) {
                                AwaitPlayer(driver);
                                for (const Ref<RewardCells>& cells : engine::FindObjectsOfType<RewardCells>()) {
                                    // Only the first cells of that name are filled, as the return
                                    // leaves the whole step. Reaching the end of the loop
                                    // therefore means that no cells bear the name.
                                    if (cells->Name() == words[0]) return cells->SetData(BundleIn(words[1]));
                                }
                                throw Failure("there is none");
                            }};

const ScriptStep kFly{"fly ITEMS", "Grants the items, and flies them to their counters",
                      [](Driver& driver, const Words& words) {
                          AwaitPlayer(driver);
                          const RewardBundle bundle = BundleIn(words[0]);
                          // The grants are made here, one reward at a time, before the flight
                          // begins. The items are thus added to the player's own, unlike with
                          // show-items, which only fills cells.
                          for (const RewardData& reward : bundle.rewards)
                              ItemSystem::Add(reward.Type(), reward.Amount(), "playtest", "playtest");
                          UIFxManager::FlyRewards(bundle, kMidScreen);
                      }};

}  // namespace
}  // namespace playtest
