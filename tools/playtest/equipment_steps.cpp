// Steps that check the hero's chips and equipment in the save, for the scripts that play the equipment popups.
#include <fmt/format.h>

#include <map>
#include <sstream>

#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using game::eEquipmentType;
using game::eItem;
using game::PDManager;

// Totals over the entries of one item id; worn is true if at least one of them is equipped.
struct Held {
    int64_t amount = 0;
    bool worn = false;
};

// A template because chips and equipment are separate lists whose entries share Id, Amount and
// IsEquipped. Entries with the same id add up: amounts 2 and 1, the second equipped, give 3 and
// worn. No entry gives 0 and not worn.
template <class Items>
Held HeldOf(const Items& items, eItem id) {
    Held held;
    for (const auto& item : items) {
        if (item->Id != id) continue;
        held.amount += item->Amount;
        held.worn = held.worn || item->IsEquipped;
    }
    return held;
}

// Does the work of expect-chips and expect-gear, which differ only in the list that heldOf reads.
// The count must match exactly: a player who goes on holding 3 when 2 are expected ends in a
// Failure.
void ExpectHeld(Driver& driver, const Words& words, const std::function<Held(eItem)>& heldOf) {
    AwaitPlayer(driver);
    const auto id = Named<eItem>(words[0]);
    const int64_t count = static_cast<int64_t>(words.Number(1));
    // Without a third word the worn state is not checked; any word but "worn" asks that none is
    // worn.
    const bool worn = words.Has(2) && words[2] == "worn";
    const auto matches = [&] {
        const Held held = heldOf(id);
        return held.amount == count && (!words.Has(2) || held.worn == worn);
    };
    if (driver.WaitUntil(matches, kPatienceSeconds)) return;
    // Read again, so that the message tells what is held once the wait has run out.
    const Held held = heldOf(id);
    throw Failure(fmt::format("the player holds {} {}{}", held.amount, words[0], held.worn ? ", one worn" : ""));
}

// Writes the worn piece's options as one text, in their stored order: stat 3 with value 10, then a
// locked stat 5 with value 20, read "3:10 5:20:locked ". The lock is in the text, so locking an
// option counts as a change too.
std::string OptionsOf(eEquipmentType type) {
    const auto worn = PDManager::Data().Equipment->GetEquipped(type);
    if (!worn) return "nothing";
    std::ostringstream text;
    for (const auto& option : worn->OptionDatas) {
        text << static_cast<int>(option.Stat) << ":" << option.Value << (option.IsLocked ? ":locked " : " ");
    }
    return text.str();
}

// Shared by remember-options and expect-options. It lasts as long as the process and keeps one
// text per slot.
std::map<eEquipmentType, std::string>& RememberedOptions() {
    static std::map<eEquipmentType, std::string> options;
    return options;
}

const ScriptStep kExpectChips{"expect-chips CHIP COUNT [worn|spare]",
                              "Waits until the player holds exactly so many copies, one of them worn or none",
                              [](Driver& driver, const Words& words) {
                                  // The list is looked up through PDManager on each call, so the
                                  // wait sees the save as it changes.
                                  ExpectHeld(driver, words,
                                             [](eItem id) { return HeldOf(PDManager::Data().Chip->Items, id); });
                              }};

const ScriptStep kExpectGear{"expect-gear ITEM COUNT [worn|spare]",
                             "Waits until the player holds exactly so many pieces, one of them worn or none",
                             [](Driver& driver, const Words& words) {
                                 ExpectHeld(driver, words,
                                            [](eItem id) { return HeldOf(PDManager::Data().Equipment->Items, id); });
                             }};

const ScriptStep kExpectSlotLevel{"expect-slot-level SLOT LEVEL", "Waits until the equipment slot has that level",
                                  [](Driver& driver, const Words& words) {
                                      AwaitPlayer(driver);
                                      const auto type = Named<eEquipmentType>(words[0]);
                                      // A lambda, so that each poll and the message read the level
                                      // afresh.
                                      const auto level = [&] { return PDManager::Data().Equipment->GetLevel(type); };
                                      if (driver.WaitUntil([&] { return level() == words.Int(1); }, kPatienceSeconds))
                                          return;
                                      throw Failure(fmt::format("the slot has level {}", level()));
                                  }};

const ScriptStep kExpectChipSlots{
    "expect-chip-slots SLOT COUNT", "Waits until the equipment slot has that many chip places open",
    [](Driver& driver, const Words& words) {
        AwaitPlayer(driver);
        const auto type = Named<eEquipmentType>(words[0]);
        const auto open = [&] { return PDManager::Data().Chip->GetSlots(type)->UnlockedSlotCount; };
        // An exact match: more open places than asked for do not pass.
        if (driver.WaitUntil([&] { return open() == words.Int(1); }, kPatienceSeconds)) return;
        throw Failure(fmt::format("the slot has {} places open", open()));
    }};

const ScriptStep kExpectRerolls{"expect-rerolls COUNT", "Waits until the player has rerolled options so many times",
                                [](Driver& driver, const Words& words) {
                                    AwaitPlayer(driver);
                                    // The number comes from the save, not from a tally kept by the
                                    // script, so COUNT is not relative to this step.
                                    const auto count = [] { return PDManager::Data().Info->RefineMissionCount; };
                                    if (driver.WaitUntil([&] { return count() == words.Int(0); }, kPatienceSeconds))
                                        return;
                                    throw Failure(fmt::format("the player has rerolled {} times", count()));
                                }};

const ScriptStep kRememberOptions{"remember-options SLOT", "Notes the options of the piece worn in the slot",
                                  [](Driver& driver, const Words& words) {
                                      AwaitPlayer(driver);
                                      const auto type = Named<eEquipmentType>(words[0]);
                                      // Taken at once; noting the same slot again replaces the
                                      // earlier text.
                                      RememberedOptions()[type] = OptionsOf(type);
                                  }};

const ScriptStep kExpectOptions{"expect-options SLOT same|changed",
                                "Compares the worn piece's options with those noted by remember-options",
                                [](Driver& driver, const Words& words) {
                                    AwaitPlayer(driver);
                                    const auto type = Named<eEquipmentType>(words[0]);
                                    // Read once, without waiting, so a script must let a reroll
                                    // finish before this step.
                                    const std::string now = OptionsOf(type);
                                    // The slot needs an earlier remember-options in this process,
                                    // or the text to compare with is empty.
                                    const std::string& noted = RememberedOptions()[type];
                                    // Fails when the result and the wish disagree: with "3:10 "
                                    // noted and "3:12 " now, "changed" passes and "same" throws.
                                    if ((now == noted) != (words[1] == "same"))
                                        throw Failure(fmt::format("noted {}, now {}", noted, now));
                                }};

}  // namespace
}  // namespace playtest
