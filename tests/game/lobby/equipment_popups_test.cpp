/*
 * Drives the equipment and chip popups of the lobby by pressing their buttons, and checks what is
 * spent, worn and shown. Most tests boot a whole game, enter the lobby, open a popup, give it its
 * data and let half a second pass before pressing. Two presses without time between them stand for
 * a double tap, which must count once. The tests at the end call the merge grouping and the reroll
 * price sums directly, without any popup.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/lobby/hero/equipment/popup_chip_auto_merge.h"
#include "game/lobby/hero/equipment/popup_chip_info.h"
#include "game/lobby/hero/equipment/popup_equipment_disassemble.h"
#include "game/lobby/hero/equipment/popup_equipment_info.h"
#include "game/lobby/hero/equipment/popup_equipment_level.h"
#include "game/lobby/hero/equipment/popup_equipment_option_reroll.h"
#include "game/lobby/hero/equipment/popup_equipment_replace.h"
#include "game/lobby/hero/equipment/popup_refine.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/widgets/uc_tab.h"
#include "game/support/booted_game_test.h"
#include "game/support/game_data_test.h"

namespace game {
namespace {

using enum eItem;

/// Presses the first active button of that name, as a tap would.
void Press(const Ref<engine::Component>& root, std::string_view name) {
    for (const auto& button : root->GetComponentsInChildren<engine::Button>()) {
        if (button->Name() == name) {
            // Runs the button's handlers directly, with no pointer input and no frame in between,
            // so two calls in a row hit the popup in the same moment.
            button->onClick.Dispatch();
            return;
        }
    }
    // Ends just this helper; the calling test is marked as failed but goes on.
    FAIL() << "no active button " << name;
}

/// The values of the stat rows that are shown, top-down.
std::vector<std::string> StatValues(const Ref<engine::Component>& root) {
    std::vector<std::string> values;
    for (const auto& text : root->GetComponentsInChildren<engine::Text>()) {
        if (text->Name() == "StatValue") values.push_back(text->GetText());
    }
    return values;
}

void SelectStatTab(const Ref<engine::Component>& popup) {
    popup->GetComponentsInChildren<UCTabGroup>().at(0)->Select(static_cast<int>(eEquipmentInfoTab::STAT));
}

int64_t Held(eItem item) {
    return ItemSystem::GetAmount(item);
}

class EquipmentPopups : public support::BootedGameTest {
protected:
    void SetUp() override {
        EnterLobby();
        // Registered with the fixture as owner, so TearDown can remove exactly this listener.
        // Without the removal the event would keep calling into a destroyed fixture.
        UILobbyHero::OnRequestEquipAnim().AddListener(
            this, [this](eEquipmentType, Vec2, Color, int index) { _flights.push_back(index); });
    }

    void TearDown() override { UILobbyHero::OnRequestEquipAnim().RemoveListeners(this); }

    PlayerChip& Chips() const { return *Data().Chip; }
    PlayerEquipment& Gear() const { return *Data().Equipment; }

    // Adds the copies one at a time and returns what the last call gave; with 0 copies the result
    // is null.
    std::shared_ptr<ItemDataChip> Chip(eItem type, int64_t copies = 1) const {
        std::shared_ptr<ItemDataChip> chip;
        for (int64_t i = 0; i < copies; ++i) chip = Chips().AddItem(type);
        return chip;
    }

    /// Puts the chip into that place of its slot, as the chip record does.
    void Wear(const std::shared_ptr<ItemDataChip>& chip, int place) const {
        ASSERT_TRUE(Chips().GetSlots(chip->EquipmentType())->EquipItem(chip, place));
    }

    // The popup gets its data after it is shown, and time passes before the test presses anything.
    Ref<PopupChipInfo> OpenChip(const std::shared_ptr<ItemDataChip>& chip) {
        const auto popup = PopupManager::Show<PopupChipInfo>();
        popup->SetData(chip, {}, nullptr);
        RunFor(0.5);
        return popup;
    }

    // The place named by each equip animation, in order, so its size also tells how often
    // something was put on. Gear has no place and reports -1.
    std::vector<int> _flights;
};

// Slots 0, 1 and 3 hold chips of other stats, slot 2 a rare attack chip; slot 4 is empty.
TEST_F(EquipmentPopups, AChipTakesThePlaceOfAWeakerOneOfItsStatEvenWithAPlaceFree) {
    Wear(Chip(CHIP_SHIELD_2_4), 0);
    Wear(Chip(CHIP_SHIELD_2_6), 1);
    Wear(Chip(CHIP_SHIELD_3_1), 2);
    Wear(Chip(CHIP_SHIELD_2_7), 3);
    const auto epic = Chip(CHIP_SHIELD_4_1);

    const auto popup = OpenChip(epic);
    Press(popup, "btnEquip");
    Press(popup, "btnEquip");

    // Place 4 is free, yet the epic chip goes to place 2, since the chip there has the same stat
    // and is weaker.
    EXPECT_EQ(Chips().GetSlots(eEquipmentType::SHIELD)->IndexOf(*epic), 2);
    EXPECT_EQ(_flights, std::vector<int>{2});
    // The popup may still be playing its way out. The test for being open comes first, so the
    // popup is fetched only if there is one.
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::CHIP_INFO) && !PopupManager::GetPopup<PopupChipInfo>()->IsHiding());
}

TEST_F(EquipmentPopups, ARarerChipOfTheSameStatInAFullSlotRefusesAndKeepsThePopupOpen) {
    Wear(Chip(CHIP_SHIELD_2_4), 0);
    Wear(Chip(CHIP_SHIELD_2_6), 1);
    // The stronger chip of the same stat; it is what makes the popup refuse instead of asking for
    // a place.
    Wear(Chip(CHIP_SHIELD_4_1), 2);
    Wear(Chip(CHIP_SHIELD_2_7), 3);
    Wear(Chip(CHIP_SHIELD_2_8), 4);
    const auto rare = Chip(CHIP_SHIELD_3_1);

    const auto popup = OpenChip(rare);
    Press(popup, "btnEquip");

    EXPECT_FALSE(rare->IsEquipped);
    EXPECT_FALSE(popup->IsSelectMode());
    EXPECT_FALSE(popup->IsHiding());
    EXPECT_TRUE(_flights.empty());
}

TEST_F(EquipmentPopups, AFullSlotOfOtherStatsAsksForThePlaceAndReplacesTheOneTapped) {
    for (const auto [place, type] : {std::pair{0, CHIP_SHIELD_2_4},
                                     {1, CHIP_SHIELD_2_6},
                                     {2, CHIP_SHIELD_2_7},
                                     {3, CHIP_SHIELD_2_8},
                                     {4, CHIP_SHIELD_2_9}}) {
        Wear(Chip(type), place);
    }
    // Taken before the exchange, because the place will hold the new chip afterwards.
    const auto replaced = Chips().GetSlots(eEquipmentType::SHIELD)->DicEquipped[3];
    const auto chip = Chip(CHIP_SHIELD_3_1);

    const auto popup = OpenChip(chip);
    Press(popup, "ChipSlot3");
    EXPECT_FALSE(chip->IsEquipped) << "a place does nothing before the equip button";
    // With five places taken by other stats, equip puts nothing on yet; it switches the popup to
    // choosing a place, and the next tap on one does the exchange.
    Press(popup, "btnEquip");
    ASSERT_TRUE(popup->IsSelectMode());
    Press(popup, "ChipSlot3");

    EXPECT_EQ(Chips().GetSlots(eEquipmentType::SHIELD)->IndexOf(*chip), 3);
    EXPECT_FALSE(replaced->IsEquipped);
    EXPECT_EQ(_flights, std::vector<int>{3});
}

TEST_F(EquipmentPopups, ATappedChipWhileThePopupIsOpenShowsInPlaceAndAReopenedOneIsSeenAgain) {
    const auto first = Chip(CHIP_SHIELD_2_4);
    const auto second = Chip(CHIP_HELMET_2_4);
    const auto popup = OpenChip(first);
    popup->Hide();
    // Long enough for the hidden popup's node to be switched off, which the next line requires
    // before the test can check a real reopening.
    RunFor(1);
    ASSERT_FALSE(popup->GetNode()->IsActiveSelf());

    // The returned reference is ignored on purpose: the checks use the old one, so they also prove
    // that the same popup is shown again.
    OpenChip(second);

    EXPECT_TRUE(popup->GetNode()->IsActiveInHierarchy());
    EXPECT_FALSE(popup->IsHiding());
    EXPECT_EQ(popup->Data(), second);
    // Opening the popup on a chip clears its mark as new.
    EXPECT_FALSE(Chips().IsNewItem(CHIP_HELMET_2_4));
}

TEST_F(EquipmentPopups, ADoubleTapRefinesOnceAndThePopupFollowsTheNewChip) {
    const auto legendary = Chip(CHIP_WEAPON_5_1);
    // Enough for two refinements at 10 each, so a second one would not fail for lack of material
    // but leave 5 instead of 15.
    ItemSystem::Add(CHIP_REFINE, 25, "CHEAT", "test");
    const auto info = OpenChip(legendary);
    Press(info, "btnRefine");
    const auto refine = PopupManager::GetPopup<PopupRefine>();
    RunFor(0.5);

    Press(refine, "btnRefine");
    Press(refine, "btnRefine");

    EXPECT_EQ(Held(CHIP_REFINE), 15);
    EXPECT_EQ(Chips().RefineCount, 1);
    // The chip was exchanged for another one of the same rarity, and the info popup below must
    // point to the new one.
    EXPECT_NE(info->Data(), legendary);
    EXPECT_EQ(info->Data()->Rarity(), 5);
}

TEST_F(EquipmentPopups, RefiningWithoutSolventSpendsNothing) {
    const auto legendary = Chip(CHIP_WEAPON_5_1);
    Press(OpenChip(legendary), "btnRefine");
    RunFor(0.5);
    Press(PopupManager::GetPopup<PopupRefine>(), "btnRefine");
    EXPECT_EQ(Chips().RefineCount, 0);
    // The same object must still be found under its id, so the chip was not swapped for an equal
    // one either.
    EXPECT_EQ(Chips().Get(legendary->Uid), legendary);
}

TEST_F(EquipmentPopups, OnlyTheNextLockedPlaceCanBeBoughtAndOnlyOnce) {
    // Enough gems for three purchases at 300, so the balance is not what stops the second one.
    ItemSystem::Add(GEM, 1000, "CHEAT", "test");
    const int64_t gems = Held(GEM);
    const auto popup = OpenChip(Chip(CHIP_SHIELD_2_4));

    Press(popup, "btnUnlock");
    Press(popup, "btnUnlock");
    const auto confirm = PopupManager::GetPopup<PopupGemConfirm>();
    // Both the unlock button and the confirmation are doubled; together they may open one place,
    // the sixth, and charge 300 once.
    confirm->OnClickOk();
    confirm->OnClickOk();
    RunFor(0.5);

    EXPECT_EQ(Chips().GetSlots(eEquipmentType::SHIELD)->UnlockedSlotCount, 6);
    EXPECT_EQ(Held(GEM), gems - 300);
}

TEST_F(EquipmentPopups, AConfirmedMergeRunsOnceAndANewShowingFindsWhatIsLeft) {
    // Seven copies make one merge of five and leave two. A second press finds too few copies left,
    // and the merge count must stay at 1.
    Chip(CHIP_HELMET_2_1, 7);
    const auto popup = PopupManager::Show<PopupChipAutoMerge>();
    RunFor(0.5);
    ASSERT_EQ(popup->MergeGroups().size(), 1U);

    Press(popup, "btnConfirmMerge");
    Press(popup, "btnConfirmMerge");

    EXPECT_EQ(Chips().MergeCount, 1);
    EXPECT_EQ(Chips().Get(Chips().Items.front()->Uid)->Amount, 2);
}

TEST_F(EquipmentPopups, TheRerollSpendsOncePerPressAndRefusesLocksAndSwitchesDuringTheReveal) {
    ItemSystem::Add(EQ_ENCHANT_STONE, 100, "CHEAT", "test");
    ItemSystem::Add(GOLD, 5000, "CHEAT", "test");
    ASSERT_TRUE(Gear().AddItem(EQ_SHIELD_3_2));
    // Relies on a new piece being appended to the list.
    const auto piece = Gear().Items.back();
    ASSERT_TRUE(Gear().EquipItem(piece->Uid));
    // Balances are read after the set-up, so the differences below come from the reroll alone.
    const int64_t stones = Held(EQ_ENCHANT_STONE);
    const int64_t gold = Held(GOLD);

    const auto popup = PopupManager::Show<PopupEquipmentOptionReroll>();
    popup->SetData(piece);
    RunFor(0.5);
    Press(popup, "btnReroll");
    ASSERT_TRUE(popup->IsBusy());
    Press(popup, "btnConfirm");  // skips the reveal
    // The popup is still busy after the skipped reveal, so this lock must be refused.
    Press(popup, "btnLock");
    // Sends the helmet through the second gear slot's own click event, to try a switch of the
    // piece while the result is open.
    popup->GetComponentsInChildren<SlotEquipmentInventory>().at(1)->onClick.Dispatch(
        Gear().GetEquipped(eEquipmentType::HELMET), {});

    EXPECT_EQ(Held(EQ_ENCHANT_STONE), stones - 9);
    EXPECT_EQ(Held(GOLD), gold - 600);
    EXPECT_EQ(piece->RefineSpentEnchantStone, 9);
    EXPECT_EQ(Data().Info->RefineMissionCount, 1);
    EXPECT_EQ(popup->SelectedData(), piece);
    EXPECT_FALSE(piece->OptionDatas.front().IsLocked);

    // The second confirm closes the result; from here on the popup is no longer busy and the same
    // lock button works.
    Press(popup, "btnConfirm");
    EXPECT_FALSE(popup->IsBusy());
    Press(popup, "btnLock");
    EXPECT_TRUE(piece->OptionDatas.front().IsLocked);
}

TEST_F(EquipmentPopups, ALockedOptionAsksForGemsAndADeclinedConfirmationSpendsNothing) {
    ItemSystem::Add(EQ_ENCHANT_STONE, 100, "CHEAT", "test");
    ItemSystem::Add(GEM, 100, "CHEAT", "test");
    ASSERT_TRUE(Gear().AddItem(EQ_SHIELD_3_2));
    const auto piece = Gear().Items.back();
    ASSERT_TRUE(Gear().EquipItem(piece->Uid));
    // Locked directly on the data before the popup opens, so the price already includes the lock,
    // which is paid in gems.
    piece->OptionDatas.front().IsLocked = true;
    const eStat lockedStat = piece->OptionDatas.front().Stat;
    const int64_t gems = Held(GEM);

    const auto popup = PopupManager::Show<PopupEquipmentOptionReroll>();
    popup->SetData(piece);
    RunFor(0.5);
    Press(popup, "btnReroll");
    ASSERT_TRUE(PopupManager::IsOpened(ePopupType::GEM_CONFIRM));
    // Hiding the confirmation counts as declining: no gems are spent and the popup is free for
    // another try.
    PopupManager::GetPopup<PopupGemConfirm>()->Hide();
    RunFor(0.5);
    EXPECT_EQ(Held(GEM), gems);
    EXPECT_FALSE(popup->IsBusy());

    Press(popup, "btnReroll");
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();
    EXPECT_EQ(Held(GEM), gems - 15);
    // Just the stat of the locked option is compared; a reroll may change the others.
    EXPECT_EQ(piece->OptionDatas.front().Stat, lockedStat);
    EXPECT_TRUE(popup->IsBusy());
}

TEST_F(EquipmentPopups, DisassemblyKeepsTheWornPieceAndGivesWhatItShowedOnce) {
    const auto worn = Gear().GetEquipped(eEquipmentType::SHIELD);
    // Copies of the worn piece join its stack, so the stack holds three, one worn and two spare.
    ASSERT_TRUE(Gear().AddItem(worn->Id));
    ASSERT_TRUE(Gear().AddItem(worn->Id));
    const int64_t stones = Held(EQ_ENCHANT_STONE);
    // Computed before the disassembly, since the stack shrinks to one and would then yield
    // nothing. It counts the two spares, not the worn piece.
    const int64_t yield = PopupEquipmentDisassemble::YieldOf(*worn);

    const auto popup = PopupManager::Show<PopupEquipmentDisassemble>();
    RunFor(0.5);
    ASSERT_EQ(popup->ListData().size(), 1U) << "only the spare pieces of the worn stack";
    Press(popup, "btnSelectAll");
    Press(popup, "btnDisassemble");
    Press(popup, "btnDisassemble");

    EXPECT_EQ(worn->Amount, 1);
    EXPECT_TRUE(worn->IsEquipped);
    EXPECT_EQ(Held(EQ_ENCHANT_STONE), stones + yield);
    EXPECT_EQ(yield, 2 * worn->SpecEquipment()->disassemble_count);
}

TEST_F(EquipmentPopups, SelectAllTogglesAndAFilterUnpicksWhatItHides) {
    ASSERT_TRUE(Gear().AddItem(EQ_SHIELD_3_2));
    ASSERT_TRUE(Gear().AddItem(EQ_HELMET_2_1));
    const auto popup = PopupManager::Show<PopupEquipmentDisassemble>();
    RunFor(0.5);

    Press(popup, "btnSelectAll");
    EXPECT_EQ(popup->Selected().size(), 2U);
    // With everything picked, the same button clears the selection again.
    Press(popup, "btnSelectAll");
    EXPECT_TRUE(popup->Selected().empty());

    Press(popup, "btnSelectAll");
    // After the filter the helmet is neither listed nor selected, so a piece that is out of sight
    // cannot be disassembled.
    Press(popup, "FilterRarity3");
    EXPECT_EQ(popup->ListData().size(), 1U);
    EXPECT_EQ(popup->Selected().size(), 1U);
    EXPECT_EQ(popup->Selected().front()->Id, EQ_SHIELD_3_2);
}

TEST_F(EquipmentPopups, UpgradeAllRaisesTheShieldAsFarAsTheGoldGoesBeforeTheHelmet) {
    // Clears the starting gold, so that the amount added next is exactly what is there to spend.
    ItemSystem::Use(GOLD, Held(GOLD), "CHEAT", "test");
    // The gold is enough for three shield levels, 1250 together. Scrolls are plentiful for both
    // slots, so gold is the limit, and an order that alternated between slots would raise the
    // helmet as well.
    ItemSystem::Add(GOLD, 150 + 400 + 700, "CHEAT", "test");
    for (const eItem scroll : {EQ_LEVEL_SCROLL_SHIELD, EQ_LEVEL_SCROLL_HELMET})
        ItemSystem::Add(scroll, 50, "CHEAT", "test");
    const auto popup = PopupManager::Show<PopupEquipmentLevel>();
    RunFor(0.5);

    Press(popup, "btnUpgradeAll");
    Press(popup, "btnUpgradeAll");

    EXPECT_EQ(Gear().GetLevel(eEquipmentType::SHIELD), 3);
    EXPECT_EQ(Gear().GetLevel(eEquipmentType::HELMET), 0);
    EXPECT_EQ(Held(GOLD), 0);
}

TEST_F(EquipmentPopups, ADoubleTapOnAnUpgradeBuysOneLevelAndALaterTapAnother) {
    ItemSystem::Add(GOLD, 10000, "CHEAT", "test");
    ItemSystem::Add(EQ_LEVEL_SCROLL_SHIELD, 50, "CHEAT", "test");
    const auto popup = PopupManager::Show<PopupEquipmentLevel>();
    RunFor(0.5);

    Press(popup, "btnLevelUp");
    Press(popup, "btnLevelUp");
    EXPECT_EQ(Gear().GetLevel(eEquipmentType::SHIELD), 1);
    // Letting time pass is what turns the next press into a new tap; the gold and scrolls would
    // have covered the second press as well.
    RunFor(0.5);
    Press(popup, "btnLevelUp");
    EXPECT_EQ(Gear().GetLevel(eEquipmentType::SHIELD), 2);
}

TEST_F(EquipmentPopups, OwnOptionsOfOneStatAreSummedAndARivalsAreListedWithTheirSlotLevel) {
    ASSERT_TRUE(Gear().AddItem(EQ_SHIELD_3_2));
    const auto piece = Gear().Items.back();
    // Replaces the rolled options by two of the same stat with known values, 2 and 3, which the
    // own view must add up to +5%.
    piece->OptionDatas = {{eStat::CRI_DMG_RATE, 2}, {eStat::CRI_DMG_RATE, 3}};
    // Refreshes what the piece derives from its options; it has to follow the change made by hand.
    piece->UpdateMetaData();
    ASSERT_TRUE(Gear().EquipItem(piece->Uid));
    const auto popup = PopupManager::Show<PopupEquipmentInfo>();
    popup->SetData(eEquipmentType::SHIELD);
    SelectStatTab(popup);
    const std::vector<std::string> own = StatValues(popup);
    ASSERT_EQ(own.size(), 2U) << "attack and one summed option; a slot at level 0 adds nothing";
    EXPECT_EQ(own[1], "+5%");

    // A rival's piece is described by plain numbers from a profile, not by items the player owns.
    // Its slot level of 30 adds a stat row that the player's own level 0 did not.
    LeaderboardProfile::EquipInfo rival{.Slot = static_cast<int>(eEquipmentType::SHIELD),
                                        .Id = static_cast<int>(EQ_SHIELD_3_2),
                                        .Level = 30,
                                        .Options = {{static_cast<int>(eStat::CRI_DMG_RATE), 2, false},
                                                    {static_cast<int>(eStat::CRI_DMG_RATE), 3, true}},
                                        .ChipIds = {static_cast<int>(CHIP_SHIELD_2_4)}};
    popup->SetDataReadonly(rival);
    // Press reports an absent button as a fatal failure, so this checks that the chip place can
    // still be tapped in the view of a rival.
    EXPECT_NO_FATAL_FAILURE(Press(popup, "ChipSlot0"));
    for (const char* control : {"btnUnlock", "btnRemoveChip", "btnReroll", "btnUpgrade"}) {
        // Kept in a variable, because the search result and the end it is compared with must come
        // from the same living list.
        const auto buttons = popup->GetComponentsInChildren<engine::Button>();
        EXPECT_EQ(std::ranges::find(buttons, control, [](const auto& button) { return button->Name(); }), buttons.end())
            << control;
    }
    // Opens the stat tab again for the new data, before the rows are counted.
    SelectStatTab(popup);
    EXPECT_EQ(StatValues(popup).size(), 4U) << "attack, the slot's level, and each option alone";
    // Viewing the rival must not write level 30 into the player's own slot.
    EXPECT_EQ(Gear().GetLevel(eEquipmentType::SHIELD), 0);
}

TEST_F(EquipmentPopups, APieceIsWornOnceHoweverOftenEquipIsPressed) {
    ASSERT_TRUE(Gear().AddItem(EQ_SHIELD_3_2));
    const auto piece = Gear().Items.back();
    const auto popup = PopupManager::Show<PopupEquipmentReplace>();
    popup->SetData(piece, {}, nullptr);
    RunFor(0.5);
    Press(popup, "btnEquip");
    Press(popup, "btnEquip");
    EXPECT_TRUE(piece->IsEquipped);
    // One entry means one animation, so the second press did nothing; -1 is the place reported for
    // a piece of gear.
    EXPECT_EQ(_flights, std::vector<int>{-1});
}

TEST_F(EquipmentPopups, TheWornPieceCannotBeEquippedAgainOrDisassembledFromTheComparison) {
    const auto worn = Gear().GetEquipped(eEquipmentType::SHIELD);
    const auto popup = PopupManager::Show<PopupEquipmentReplace>();
    popup->SetData(worn, {}, nullptr);
    RunFor(0.5);
    const auto buttons = popup->GetComponentsInChildren<engine::Button>();
    // The search covers active buttons, so an equip button that is hidden counts as absent.
    EXPECT_EQ(std::ranges::find(buttons, "btnEquip", [](const auto& button) { return button->Name(); }), buttons.end());
    // This button is there for the worn piece, but pressing it must neither close the comparison
    // nor open the disassembly.
    Press(popup, "btnDisassemble");
    EXPECT_FALSE(popup->IsHiding());
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::EQUIPMENT_DISASSEMBLE));
}

// Needs the game data but no booted game or player, since the grouping works on the list it is
// given.
class MergeGroups : public support::GameDataTest {
protected:
    // Builds a chip outside the player's record. The counter gives each one its own id, so stacks
    // of the same type stay distinct.
    std::shared_ptr<ItemDataChip> Stack(eItem type, int64_t copies, bool worn = false) {
        auto chip = std::make_shared<ItemDataChip>(type, ++_uid);
        chip->Amount = copies;
        chip->SetEquipped(worn);
        return chip;
    }

    // Lists the entries of the groups in order but drops the borders between groups, so a test has
    // to check those separately.
    static std::vector<std::pair<eItem, int64_t>> Flat(const std::vector<PopupChipAutoMerge::MergeGroupInfo>& groups) {
        std::vector<std::pair<eItem, int64_t>> entries;
        for (const auto& group : groups) {
            for (const auto& entry : group.items) entries.emplace_back(entry.item->Id, entry.amount);
        }
        return entries;
    }

    int64_t _uid = 0;
};

TEST_F(MergeGroups, SetsAreTakenInListOrderAndSplitAStackWhereTheyEnd) {
    const std::vector chips = {Stack(CHIP_SHIELD_2_1, 7), Stack(CHIP_SHIELD_2_4, 2), Stack(CHIP_HELMET_2_1, 1)};
    // The numbers are the top rarity 7, three copies per merge and at most 200 copies of material.
    // The first stack of 7 gives 3 and 3, and its last copy joins two of the next shield stack.
    // The single helmet finds no partners and is left out.
    const auto groups = PopupChipAutoMerge::FindMergeGroups(chips, 7, 3, 200);
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[2].items.size(), 2U);
    EXPECT_EQ(Flat(groups),
              (std::vector<std::pair<eItem, int64_t>>{
                  {CHIP_SHIELD_2_1, 3}, {CHIP_SHIELD_2_1, 3}, {CHIP_SHIELD_2_1, 1}, {CHIP_SHIELD_2_4, 2}}));
}

TEST_F(MergeGroups, TheMaterialLimitWornChipsAndTheTopRarityBoundTheMerges) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ItemDataChip>> chips;
        int mergeCount;
        size_t groups;
    };
    const std::vector<Case> cases = {
        {"200 copies at most", {Stack(CHIP_SHIELD_2_1, 250)}, 3, 66},
        {"a worn stack, spares and all", {Stack(CHIP_SHIELD_2_1, 9, true)}, 3, 0},
        {"the top rarity", {Stack(CHIP_SHIELD_7_1, 9)}, 3, 0},
        {"no merge count", {Stack(CHIP_SHIELD_2_1, 9)}, 0, 0},
        {"a count above the limit", {Stack(CHIP_SHIELD_2_1, 300)}, 201, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupChipAutoMerge::FindMergeGroups(c.chips, 7, c.mergeCount, 200).size(), c.groups) << c.name;
    }
}

TEST(RerollCost, PricesAreSummedPerCurrencyAndZeroesLeftOut) {
    PopupEquipmentOptionReroll::Cost cost;
    const std::vector<eItem> base = {EQ_ENCHANT_STONE, GOLD, GEM};
    const std::vector<int> basePrices = {10, 0, 5};
    const std::vector<eItem> locks = {GEM, EQ_ENCHANT_STONE};
    const std::vector<int> lockPrices = {50};
    PopupEquipmentOptionReroll::AddCost(cost, &base, &basePrices, 1);
    // Gems add up to 5 + 2 * 50 = 105. The second currency has no price in the shorter list and is
    // skipped, so the stones stay at 10.
    PopupEquipmentOptionReroll::AddCost(cost, &locks, &lockPrices, 2);
    // A count of 0 and, on the next line, an absent currency list add nothing.
    PopupEquipmentOptionReroll::AddCost(cost, &locks, &lockPrices, 0);
    PopupEquipmentOptionReroll::AddCost(cost, nullptr, &lockPrices, 3);
    // Gold had a price of 0 and must not appear at all, not even as an entry with 0.
    EXPECT_EQ(cost, (PopupEquipmentOptionReroll::Cost{{EQ_ENCHANT_STONE, 10}, {GEM, 105}}));
}

TEST(RerollResult, AChangeIsANewStatOrAnyRiseOfTheValue) {
    EXPECT_FALSE((RerollSlotResult{eStat::ATK, 3, eStat::ATK, 3}.Changed()));
    EXPECT_TRUE((RerollSlotResult{eStat::ATK, 3, eStat::HP, 3}.Changed()));
    // Half a point is enough, so the values must not be cut to integers before they are compared.
    EXPECT_TRUE((RerollSlotResult{eStat::ATK, 3, eStat::ATK, 3.5}.Changed()));
}

}  // namespace
}  // namespace game
