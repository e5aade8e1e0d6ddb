// Steps that reach into the player's save. Each waits until the start-up has loaded it.
#include <fmt/format.h>

#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/shell/badges/red_dot_manager.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using game::eItem;
using game::eStageType;
using game::ItemSystem;
using game::PDManager;

// How far the veteran step takes a player. The two stage counts are stages won, so SetCleared
// turns 12 into a stored 13 and 3 into a stored 4, unless the type's highest stage caps them.
constexpr int kVeteranLevel = 20;
constexpr int kVeteranStages = 12;
constexpr int kVeteranEliteStages = 3;
constexpr game::ItemAmount kVeteranPurse[] = {{eItem::GOLD, 500'000},
                                              {eItem::GEM, 20'000},
                                              {eItem::TRAIT_STONE, 500},
                                              {eItem::GACHA_KEY_NORMAL, 20},
                                              {eItem::GACHA_KEY_SPECIAL, 20}};

// Each helper here that writes to the save's fields directly ends with this call. The writes alone
// neither request a save nor ask for the badges to be worked out again, so a new helper of that
// kind needs it too.
void NoteChange() {
    PDManager::RequestSaveAll();
    game::RedDotManager::AddRequest(game::eRedDotFlag::ALL);
}

// Experience goes back to zero, so the player stands at the very start of the level. The order
// matters: the level's derived data is updated once both fields are written, and listeners hear of
// it last, when everything they may read agrees.
void SetLevel(int level) {
    game::PlayerInfo& info = *PDManager::Data().Info;
    info.UserLevel = level;
    info.Exp = 0;
    info.UpdateLevelMetaData();
    info.OnExpChanged.Dispatch();
    NoteChange();
}

// The fields hold the stage after the last one won, not the number of wins, hence the added one.
// The cap keeps the value within the type's stages: if the highest is 40, a count of 12 stores 13,
// while 39 and 40 both store 40.
void SetCleared(eStageType type, int count) {
    game::PlayerStage& stages = *PDManager::Data().Stage;
    const int next = std::min(count + 1, game::Facade::GetMaxLevel(type));
    if (type == eStageType::NORMAL) stages.NormalClearedStage = next;
    if (type == eStageType::ELITE) stages.EliteClearedStage = next;
    if (type == eStageType::EQUIP_DUNGEON) stages.EquipDungeonClearedStage = next;
    if (type == eStageType::SHIELD_DUNGEON) stages.ShieldDungeonClearedStage = next;
    // Comes after the fields are written, so that the refresh can see the new progress.
    game::Facade::RefreshCurrentStage();
    NoteChange();
}

/// As if every announcement and tutorial had been seen.
void UnlockAll() {
    game::PlayerContent& content = *PDManager::Data().Content;
    content.ForceUnlockAll();
    // Goes through the whole tutorial table instead of a list of its own, so a tutorial added to
    // the table is covered without a change here.
    for (const auto& tutorial : game::Facade::Spec()->TTutorial().All()) content.SetTutorialCompleted(tutorial.index);
    // The towers are asked for by the player's present level. A step that also changes the level
    // must therefore do so first, as veteran does, or the towers of the new level are not marked
    // here.
    for (const auto* tower : content.GetUntoastedUnlockedTowers(PDManager::Data().Info->UserLevel))
        content.SetTowerToasted(tower->id);
    content.IsShowFirstChoice = true;
    content.HasEnteredFirstGame = true;
    NoteChange();
}

// Reads the second word and falls back to 1, so "give GEM" grants one. The number passes through a
// double on its way to an integer: a fraction is cut off, 2.7 becoming 2, and whole numbers are
// exact up to 2^53.
int64_t AmountIn(const Words& words) {
    return static_cast<int64_t>(words.Number(1, 1));
}

const ScriptStep kGive{"give ITEM [AMOUNT]", "Grants an item, and opens it if it is a box",
                       [](Driver& driver, const Words& words) {
                           AwaitPlayer(driver);
                           ItemSystem::Add(Named<eItem>(words[0]), AmountIn(words), "playtest", "playtest");
                       }};

const ScriptStep kTake{"take CURRENCY [AMOUNT]", "Spends that much of it, or all",
                       [](Driver& driver, const Words& words) {
                           AwaitPlayer(driver);
                           const auto item = Named<eItem>(words[0]);
                           // Without an amount the whole balance is taken, read only now that the
                           // save is loaded.
                           const int64_t amount = words.Has(1) ? AmountIn(words) : ItemSystem::GetAmount(item);
                           // An amount of zero never reaches Use. So "take GOLD" succeeds for a
                           // player who has no gold, and a script can empty a purse without
                           // knowing what is in it.
                           if (amount > 0 && !ItemSystem::Use(item, amount, "playtest", "playtest"))
                               throw Failure("the player has less than that");
                       }};

const ScriptStep kExpectAmount{
    "expect-amount CURRENCY AMOUNT", "Waits until the player holds exactly that much",
    [](Driver& driver, const Words& words) {
        AwaitPlayer(driver);
        const auto item = Named<eItem>(words[0]);
        // Uses WaitUntil where other steps use Await, because the failure should name the amount
        // really held. That amount is read again after the wait, so the message gives the final
        // balance and not the one at the start.
        if (driver.WaitUntil([&] { return ItemSystem::GetAmount(item) == AmountIn(words); }, kPatienceSeconds)) return;
        throw Failure(fmt::format("the player holds {} {}", ItemSystem::GetAmount(item), words[0]));
    }};

const ScriptStep kLevel{"level N", "Sets the player's level, without its rewards",
                        [](Driver& driver, const Words& words) {
                            AwaitPlayer(driver);
                            SetLevel(words.Int(0));
                        }};

const ScriptStep kCleared{"cleared COUNT [STAGE_TYPE]", "Sets how many stages are cleared, without their rewards",
                          [](Driver& driver, const Words& words) {
                              AwaitPlayer(driver);
                              // A count without a type means normal stages. The other types keep
                              // their progress, since SetCleared writes only the field of the type
                              // it is given.
                              SetCleared(words.Has(1) ? Named<eStageType>(words[1]) : eStageType::NORMAL, words.Int(0));
                          }};

const ScriptStep kUnlockAll{"unlock-all", "Unlocks every content, and skips the tutorials",
                            [](Driver& driver, const Words&) {
                                AwaitPlayer(driver);
                                UnlockAll();
                            }};

// SetLevel has to precede UnlockAll, which picks the towers to mark by the player's level. The
// purse is handed to AddAll as amounts to add, not as balances to set.
const ScriptStep kVeteran{"veteran",
                          "Level 20, 12 stages, a full purse, all unlocked; as the first step it starts in the lobby",
                          [](Driver& driver, const Words&) {
                              AwaitPlayer(driver);
                              SetLevel(kVeteranLevel);
                              SetCleared(eStageType::NORMAL, kVeteranStages);
                              SetCleared(eStageType::ELITE, kVeteranEliteStages);
                              UnlockAll();
                              ItemSystem::AddAll(kVeteranPurse, "playtest", "playtest");
                          }};

}  // namespace

// Steps call this before they touch PDManager::Data(). The condition tests IsCreated first, and
// the short circuit keeps Inst() from being called before there is a manager. Once the save is
// loaded the condition already holds, so every step can call it without regard to those that ran
// earlier.
void AwaitPlayer(Driver& driver) {
    driver.Game();
    driver.Await(
        "the player's save", [] { return PDManager::IsCreated() && PDManager::Inst()->IsInitialized(); },
        kPatienceSeconds);
}

}  // namespace playtest
