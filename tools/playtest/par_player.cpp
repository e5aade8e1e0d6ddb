/*
 * Gives a save the progress and gear of a player who has just reached a given stage. Earlier
 * stages are marked as cleared and their rewards collected, then the best gear goes on and the
 * rest is spent on levels. The player must be loaded before any of this, which is why
 * DevelopPlayerFor waits first.
 */
#include "playtest/par_player.h"

#include <fmt/format.h>

#include "game/battle_ui/popups/popup_stage_clear.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/stage.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_dome.h"
#include "game/save/player_equipment.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "playtest/player_steps.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kWinsPerStage = 2;
constexpr int kFullHealth = 100;
/// A player meets the other stage types some ten normal stages in, and goes through them at half the campaign's pace.
constexpr int kNormalStagesBeforeOthers = 10;
constexpr int kNormalStagesPerOther = 2;

void WinStages(Driver& driver, eStageType type, int count) {
    // The last stage is never among those won: with a highest level of 30, a count of 40 becomes
    // 29.
    count = std::min(count, Facade::GetMaxLevel(type) - 1);
    RunStep(driver, fmt::format("cleared {} {}", count, base::EnumName(type)));
    for (int stage = 1; stage <= count; ++stage) {
        const int id = StageManager::Inst()->GetStage(type, stage)->id;
        for (int win = 0; win < kWinsPerStage; ++win) PopupStageClear::CollectStageClearRewards(type, id, kFullHealth);
    }
}

void WearTheBest(PlayerEquipment& equipment) {
    for (const auto& item : SharedList<ItemDataEquipment>(equipment.Items)) {
        // Asked anew for each item, so with scores of 10, 30 and 20 in an empty slot, the 10 goes
        // on, the 30 replaces it and the 20 stays off.
        const auto worn = equipment.GetEquipped(item->EquipmentType());
        if (!worn || item->StatScore() > worn->StatScore()) equipment.EquipItem(item->Uid);
    }
}

/// A chip that beats the one of its stat, or that fits an empty place, goes on.
void WearTheBestChips(PlayerChip& chips) {
    for (const auto& item : SharedList<ItemDataChip>(chips.Items)) {
        if (!chips.IsUpgradeAvailable(*item)) continue;
        int place = chips.FindLowerSameStatSlot(*item, ChipSlotData::kNoSlot);
        const ChipSlotData* slots = chips.GetSlots(item->EquipmentType());
        // Without a weaker chip of the same stat, the first empty place is taken, where 0 means
        // empty. With {7, 0, 0} and two places unlocked, that is place 1.
        for (int k = 0;
             place == ChipSlotData::kNoSlot && k < std::min<int>(slots->UnlockedSlotCount, std::ssize(slots->Equipped));
             ++k) {
            if (slots->Equipped[k] == 0) place = k;
        }
        if (place != ChipSlotData::kNoSlot) chips.EquipItem(item->Uid, place);
    }
}

/// One level of everything in turn, so that the gold is shared. False when nothing could be afforded.
bool BuyOneRound(PlayerData& save) {
    bool hasBought = save.Trait->CanLevelUp() && save.Trait->TryLevelUp();
    for (const auto& tower : save.Tower->Towers)
        hasBought |= tower->IsUnlocked() && tower->CanLevelUp() && tower->TryLevelUp();
    for (const eEquipmentType slot : base::EnumValues<eEquipmentType>()) {
        hasBought |=
            save.Equipment->GetEquipped(slot) && save.Equipment->CanuLevelUp(slot) && save.Equipment->TryLevelUp(slot);
    }
    // The dome is tried first in this expression, since `hasBought ||` in front would skip it
    // whenever something else was bought.
    return (save.Dome->CanLevelUp() && save.Dome->TryLevelUp()) || hasBought;
}

}  // namespace

void DevelopPlayerFor(Driver& driver, eStageType type, int stage) {
    AwaitPlayer(driver);
    if (type != eStageType::NORMAL) {
        // Stage 1 of another type takes 10 normal stages, and stage 5 takes 10 + 2 * 4 = 18.
        WinStages(driver, eStageType::NORMAL, kNormalStagesBeforeOthers + kNormalStagesPerOther * (stage - 1));
    }
    WinStages(driver, type, stage - 1);

    SpendOnUpgrades();
}

// Gear goes on before any buying, because an equipment slot is only levelled while something is
// worn in it. The rounds end with the first that buys nothing, so a purchase that succeeds without
// using anything up would keep them going forever.
void SpendOnUpgrades() {
    PlayerData& save = PDManager::Data();
    WearTheBest(*save.Equipment);
    WearTheBestChips(*save.Chip);
    while (BuyOneRound(save)) continue;
}

}  // namespace playtest
