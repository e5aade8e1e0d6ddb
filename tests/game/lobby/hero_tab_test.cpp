/*
 * Checks the hero tab of the lobby on two levels. The grouping tests put items into a player's
 * save and hand its lists straight to the static BuildGroups functions, with no tab on screen. The
 * tab tests enter the lobby, change the save or fire its events, let time pass with RunFor or
 * RunUntil, and then read texts and visibility from nodes found by name. Node names and exact
 * label texts are therefore part of what is pinned here. Where a check follows a change with no
 * RunFor between them, the redraw has to happen inside the call itself.
 */
#include <gmock/gmock.h>

#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/lobby_hero_chip_inventory_view.h"
#include "game/lobby/hero/lobby_hero_equipment_inventory_view.h"
#include "game/lobby/hero/lobby_hero_trait_view.h"
#include "game/lobby/hero/popup_hero_stat_info.h"
#include "game/lobby/hero/slot_equipment_info.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_equipment.h"
#include "game/save/player_trait.h"
#include "game/support/booted_game_test.h"
#include "game/support/player_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// The save's own order, and what the grid makes of it.
class HeroInventory : public support::PlayerTest {
protected:
    // Relies on AddItem appending to Items, so the last entry is the piece just made. Adding the
    // same type again gives a further piece, not a higher count on the first.
    static std::shared_ptr<ItemDataEquipment> Piece(eItem type) {
        Data().Equipment->AddItem(type);
        return Data().Equipment->Items.back();
    }

    // Reduces each cell to the id of its representative, in grid order, so a test can compare the
    // whole order at once. No filter means every slot.
    static std::vector<eItem> EquipmentOrder(std::optional<eEquipmentType> filter = std::nullopt) {
        std::vector<eItem> ids;
        for (const auto& group : Groups(filter)) ids.push_back(group.Representative->Id);
        return ids;
    }

    static std::vector<InventoryGroup<ItemDataEquipment>> Groups(std::optional<eEquipmentType> filter) {
        // The worn starting pieces are in the list too, and have no spares.
        return LobbyHeroEquipmentInventoryView::BuildGroups(Data().Equipment->Items, filter);
    }
};

// A cell needs at least one spare. The single shield chip is worn, so 1 - 1 = 0 and it gets no
// group; of the three helmet chips one is worn, which leaves 3 - 1 = 2. The worn chip still
// represents its group here, unlike equipment with options, where a piece that can be put on
// leads.
TEST_F(HeroInventory, ChipsThatAreAllWornAreLeftOutAndTheRestCountTheirSpares) {
    PlayerChip& chips = *Data().Chip;
    const auto alone = chips.AddItem(eItem::CHIP_SHIELD_1_1);
    const auto triple = chips.AddItem(eItem::CHIP_HELMET_1_1);
    chips.AddItem(eItem::CHIP_HELMET_1_1);
    chips.AddItem(eItem::CHIP_HELMET_1_1);
    ASSERT_TRUE(chips.EquipItem(alone->Uid, 0));
    ASSERT_TRUE(chips.EquipItem(triple->Uid, 2));

    const auto groups = LobbyHeroChipInventoryView::BuildGroups(chips.Items, std::nullopt);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Representative, triple);
    EXPECT_EQ(groups[0].SpareAmount(), 2);
    EXPECT_TRUE(groups[0].IsAnyEquipped);
}

// The pieces are added out of order so that insertion order can't pass. 5_1 comes before 4_9, so
// the first number outweighs the second, and between the two 3_4 pieces the shield goes before the
// helmet. The filter drops other slots but keeps the order of what remains.
TEST_F(HeroInventory, EquipmentGoesByRarityThenGradeThenSlot) {
    Piece(eItem::EQ_HELMET_3_4);
    Piece(eItem::EQ_SHIELD_4_9);
    Piece(eItem::EQ_SHIELD_3_4);
    Piece(eItem::EQ_CHEST_5_1);
    EXPECT_THAT(EquipmentOrder(),
                ElementsAre(eItem::EQ_CHEST_5_1, eItem::EQ_SHIELD_4_9, eItem::EQ_SHIELD_3_4, eItem::EQ_HELMET_3_4));
    EXPECT_THAT(EquipmentOrder(eEquipmentType::SHIELD), ElementsAre(eItem::EQ_SHIELD_4_9, eItem::EQ_SHIELD_3_4));
}

TEST_F(HeroInventory, PiecesOfOneKindWithOptionsShareACellLedByTheFirstThatCanBeWorn) {
    const auto first = Piece(eItem::EQ_WEAPON_4_2);
    const auto second = Piece(eItem::EQ_WEAPON_4_2);
    Piece(eItem::EQ_WEAPON_4_2);
    // The case only means something for pieces with options, so the test stops here if this kind
    // has none.
    ASSERT_TRUE(first->HasOptions());
    auto groups = Groups(eEquipmentType::WEAPON);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Representative, first);
    EXPECT_EQ(groups[0].TotalAmount, 3);

    // Otherwise the spare pieces could never be reached: the cell would open the worn one.
    ASSERT_TRUE(Data().Equipment->EquipItem(first->Uid));
    groups = Groups(eEquipmentType::WEAPON);
    // Wearing the new weapon displaces the starting one, which now has a spare and forms the
    // second group. The first group still holds all three pieces, of which 3 - 1 = 2 are spare.
    ASSERT_EQ(groups.size(), 2u) << "the starting weapon is spare now";
    EXPECT_EQ(groups[0].Representative, second);
    EXPECT_EQ(groups[0].SpareAmount(), 2);
    EXPECT_TRUE(groups[0].IsAnyEquipped);
}

// The tab itself, in the running lobby.
class HeroTab : public support::BootedGameTest {
protected:
    // The order matters: the lobby has to exist before its bottom bar can be reached, the contents
    // are unlocked before the tab is selected, and the view is fetched only after the selection.
    // The short run lets the tab settle before a test reads it.
    void SetUp() override {
        EnterLobby();
        Data().Content->ForceUnlockAll();
        LobbyUI::Inst()->Bottom()->Select(UILobbyBottom::eViewType::TAB_2);
        _tab = LobbyUI::Inst()->Bottom()->Hero().As<UILobbyHero>();
        ASSERT_TRUE(_tab);
        RunFor(0.2);
    }

    Ref<engine::GridView> Grid(std::string_view name) const {
        return _tab->GetNode()->FindDescendant(name)->GetComponent<engine::GridView>();
    }

    // A missing child and a hidden one both give false. A parent that is switched off hides the
    // child too, because the whole hierarchy is asked.
    static bool IsShown(const Ref<Node>& node, std::string_view child) {
        const Ref<Node> found = node->FindDescendant(child);
        return found && found->IsActiveInHierarchy();
    }

    static std::string TextOf(const Ref<Node>& node, std::string_view child) {
        return node->FindDescendant(child)->GetComponent<engine::Text>()->GetText();
    }

    Ref<UILobbyHero> _tab;
};

// Places count from 0 in the save and from 1 on screen, so the chip worn at 2 shows "3". The count
// is of spares, 3 - 1 = 2, not of chips owned.
TEST_F(HeroTab, APartlyWornChipShowsItsSparesDimmedWithTheNumberOfItsPlace) {
    PlayerChip& chips = *Data().Chip;
    const auto chip = chips.AddItem(eItem::CHIP_HELMET_1_1);
    chips.AddItem(eItem::CHIP_HELMET_1_1);
    chips.AddItem(eItem::CHIP_HELMET_1_1);
    ASSERT_TRUE(chips.EquipItem(chip->Uid, 2));
    RunFor(0.1);

    const auto grid = Grid("Chips");
    ASSERT_EQ(grid->ItemCount(), 1);
    const Ref<Node> cell = grid->ShownItem(0);
    EXPECT_EQ(TextOf(cell, "Count"), "2");
    EXPECT_TRUE(IsShown(cell, "Dimmed"));
    EXPECT_EQ(TextOf(cell, "SlotNumber"), "3");
}

TEST_F(HeroTab, OnlyAChangeOfFilterTakesTheGridBackToItsStart) {
    const auto chipRows = SpecExtension::GetByMainType(Facade::Spec()->TItem(), eItemMainType::CHIP);
    // Each pass adds a different chip row, because chips of one kind would share a cell. The 120
    // cells make the grid long enough to hold an offset of 300. The table must have at least that
    // many chip rows.
    for (int i = 0; i < 120; ++i) ItemSystem::Add(chipRows[static_cast<size_t>(i)]->Type, 1, "CHEAT", "test");
    RunFor(0.1);
    const auto grid = Grid("Chips");
    grid->SetOffset(300);
    // Passing the filter already in use refreshes the view and must leave the player's scroll
    // position alone.
    _tab->ChipView()->Init(std::nullopt);
    EXPECT_FLOAT_EQ(grid->Offset(), 300);

    _tab->ChipView()->Init(eEquipmentType::SHIELD);
    EXPECT_FLOAT_EQ(grid->Offset(), 0);
}

TEST_F(HeroTab, LevellingAllRaisesOnlyWhatThePurseAllowsAndListensAgainAfterwards) {
    const auto& levels = Facade::Spec()->TEquipmentLevel();
    int64_t gold = 0;
    int64_t scrolls = 0;
    // The row for a level holds the price of leaving it, so rows 0, 1 and 2 add up to the cost of
    // going from 0 to 3.
    for (int level = 0; level < 3; ++level) {
        gold += SpecExtension::GetByLevel(levels, level)->gold;
        scrolls += SpecExtension::GetByLevel(levels, level)->scroll;
    }
    // Emptying the purse first makes the gold exactly the price of three shield levels. Scrolls
    // are given for the shield alone, so the helmet has to stay at 0 and the gold has to end at 0.
    ItemSystem::Use(eItem::GOLD, ItemSystem::GetAmount(eItem::GOLD), "CHEAT", "test");
    ItemSystem::Add(eItem::GOLD, gold, "CHEAT", "test");
    ItemSystem::Add(eItem::EQ_LEVEL_SCROLL_SHIELD, scrolls, "CHEAT", "test");

    _tab->OnClickEquipmentLevel();
    EXPECT_EQ(Data().Equipment->GetLevel(eEquipmentType::SHIELD), 3);
    EXPECT_EQ(Data().Equipment->GetLevel(eEquipmentType::HELMET), 0);
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GOLD), 0);
    const auto shield = _tab->InfoView()->GetSlot(eEquipmentType::SHIELD);
    EXPECT_TRUE(IsShown(shield->GetNode(), "FxEnhance"));
    EXPECT_FALSE(IsShown(_tab->InfoView()->GetSlot(eEquipmentType::HELMET)->GetNode(), "FxEnhance"));
    EXPECT_EQ(TextOf(shield->GetNode(), "Level"), "Lv.3");

    // The tab listens to each level again afterwards.
    ItemSystem::Add(eItem::GOLD, 1'000'000, "CHEAT", "test");
    ItemSystem::Add(eItem::EQ_LEVEL_SCROLL_HELMET, 2, "CHEAT", "test");
    // Levels up through the save and not through the button, so only a listener of the tab can
    // change the label. No time passes before the text is read.
    ASSERT_TRUE(Data().Equipment->TryLevelUp(eEquipmentType::HELMET));
    EXPECT_EQ(TextOf(_tab->InfoView()->GetSlot(eEquipmentType::HELMET)->GetNode(), "Level"), "Lv.1");
}

// The playing state is shared by the whole class, not held by one tab, so a flight that never
// landed would keep it set. The first flight starts 600 units from the slot's centre and needs
// time to arrive, hence the wait.
TEST_F(HeroTab, AFlightLandsAndLetsTheTabRedrawAgain) {
    const auto slot = _tab->InfoView()->GetSlot(eEquipmentType::CORE);
    UILobbyHero::BeginEquipAnim();
    UILobbyHero::OnRequestEquipAnim().Dispatch(eEquipmentType::CORE, slot->WorldCenter() + Vec2(0, -600),
                                               Color::FromRgb(0xFFE36B), -1);
    EXPECT_TRUE(UILobbyHero::IsPlayingEquipAnim());
    ASSERT_TRUE(RunUntil([] { return !UILobbyHero::IsPlayingEquipAnim(); }));
    EXPECT_FALSE(IsShown(_tab->GetNode(), "FlyObject"));

    // One that starts on its target has nowhere to go, and lands at once.
    UILobbyHero::BeginEquipAnim();
    // The start is the centre of chip slot 1 and the last argument names that same slot, so the
    // distance is zero. The earlier flight passes -1 because it goes to no chip slot.
    UILobbyHero::OnRequestEquipAnim().Dispatch(eEquipmentType::CORE, slot->GetChipSlotWorldCenter(1),
                                               Color::FromRgb(0xFFE36B), 1);
    RunFor(0.05);
    EXPECT_FALSE(UILobbyHero::IsPlayingEquipAnim());
}

// No time runs between the selection and the check, so leaving the tab must end the flight on the
// spot. Coming back must not bring the flying object into view again.
TEST_F(HeroTab, LeavingTheTabInMidFlightLeavesNothingWaiting) {
    UILobbyHero::BeginEquipAnim();
    UILobbyHero::OnRequestEquipAnim().Dispatch(eEquipmentType::SHOES, Vec2(0), Color::FromRgb(0xFFFFFF), -1);
    LobbyUI::Inst()->Bottom()->Select(UILobbyBottom::eViewType::TAB_3);
    EXPECT_FALSE(UILobbyHero::IsPlayingEquipAnim());
    LobbyUI::Inst()->Bottom()->Select(UILobbyBottom::eViewType::TAB_2);
    EXPECT_FALSE(IsShown(_tab->GetNode(), "FlyObject"));
}

TEST_F(HeroTab, AReadOnlySlotDrawsAPieceWithoutARowAsFarAsItCan) {
    const auto slot = engine::Instantiate<SlotEquipmentInfo>("SlotEquipmentInfo", _tab->GetNode());
    // The id has no equipment row, so the picture is hidden, while the level comes from the
    // profile itself and can still be drawn. The two options differ only in value, 1 and 0, and
    // both must light a star.
    LeaderboardProfile::EquipInfo equip{.Slot = static_cast<int>(eEquipmentType::CHEST),
                                        .Id = 999'999,
                                        .Level = 7,
                                        .Options = {{.Stat = 10001, .Value = 1}, {.Stat = 10001, .Value = 0}},
                                        .ChipIds = {static_cast<int>(eItem::CHIP_CHEST_1_1)}};
    slot->SetData(equip);
    EXPECT_FALSE(IsShown(slot->GetNode(), "Picture"));
    EXPECT_EQ(TextOf(slot->GetNode(), "Level"), "Lv.7");
    // With no grade to reach, every option counts as at the top.
    int litStars = 0;
    for (const Ref<engine::Image>& star : slot->GetComponentsInChildren<engine::Image>()) {
        if (star->GetNode()->Name() == "StarOn") ++litStars;
    }
    EXPECT_EQ(litStars, 2);

    // It follows no save from now on.
    Data().Equipment->OnEquipChanged.Dispatch();
    EXPECT_EQ(TextOf(slot->GetNode(), "Level"), "Lv.7");
}

TEST_F(HeroTab, TheChipStatsSumOneStatOverSlotsAndTheAttacksAreSixKinds) {
    PlayerChip& chips = *Data().Chip;
    // Both chips go to place 0 and both stay worn, because places are counted separately for each
    // equipment type. Their attack ends up in one entry of 6 in total, not in two entries.
    ASSERT_TRUE(chips.EquipItem(chips.AddItem(eItem::CHIP_SHIELD_1_1)->Uid, 0));
    ASSERT_TRUE(chips.EquipItem(chips.AddItem(eItem::CHIP_HELMET_1_1)->Uid, 0));
    const auto chipStats = PopupHeroStatInfo::SumWornChips();
    ASSERT_EQ(chipStats.size(), 1u);
    EXPECT_EQ(chipStats[0].Stat, eStat::ATK);
    EXPECT_DOUBLE_EQ(chipStats[0].Value, 6);

    std::vector<eStat> attacks;
    for (const auto& row : PopupHeroStatInfo::CurrentAttacks()) attacks.push_back(row.Stat);
    // ElementsAre checks the order as well as the content, so moving a row breaks this just as
    // adding one does.
    EXPECT_THAT(attacks, ElementsAre(eStat::ATK, eStat::POISON_ATK, eStat::ENERGY_ATK, eStat::ICE_ATK, eStat::MECH_ATK,
                                     eStat::PHYSICS_ATK));
}

TEST_F(HeroTab, AnEquipmentCellIsMarkedBetterForAHigherRarityOrAStrictlyHigherScore) {
    PlayerEquipment& equipment = *Data().Equipment;
    const auto piece = [&](eItem type) {
        equipment.AddItem(type);
        return equipment.Items.back();
    };
    const auto worn = piece(eItem::EQ_SHIELD_3_4);
    ASSERT_TRUE(equipment.EquipItem(worn->Uid));
    const auto cell = engine::Instantiate<SlotEquipmentInventory>("SlotEquipmentInventory", _tab->GetNode());
    // One cell is reused for every piece, so SetData has to switch the mark off as well as on.
    const auto isMarked = [&](const std::shared_ptr<ItemDataEquipment>& item) {
        cell->SetData(item, 1, false, false);
        return IsShown(cell->GetNode(), "Better");
    };

    const auto twin = piece(eItem::EQ_SHIELD_3_4);
    // With the worn piece's options copied over, the two score the same, and a tie gets no mark.
    // UpdateMetaData has to follow each direct change to the options so that the score is worked
    // out anew.
    twin->OptionDatas = worn->OptionDatas;
    twin->UpdateMetaData();
    EXPECT_FALSE(isMarked(twin));
    twin->OptionDatas[0].Value += 1;
    twin->UpdateMetaData();
    EXPECT_TRUE(isMarked(twin));
    // Rarity decides against the second number: 4_1 beats the worn 3_4 although 1 is below 4, and
    // 2_10 doesn't although 10 is above it.
    EXPECT_TRUE(isMarked(piece(eItem::EQ_SHIELD_4_1)));
    EXPECT_FALSE(isMarked(piece(eItem::EQ_SHIELD_2_10)));
}

// With a value alone the plus sign belongs to the value, "+12". With an increase it moves there,
// "12" and "+3". The same row is filled three times, so the text form also has to clear the "+3"
// left by the call before.
TEST_F(HeroTab, AStatRowSignsItsValueAndShowsWhatTheNextStepAdds) {
    const auto row = engine::Instantiate<SlotStat>("SlotStat", _tab->GetNode());
    row->SetData(eStat::ATK, 12);
    EXPECT_EQ(TextOf(row->GetNode(), "txtValue"), "+12");
    row->SetData(eStat::ATK, 12, 3);
    EXPECT_EQ(TextOf(row->GetNode(), "txtValue"), "12");
    EXPECT_EQ(TextOf(row->GetNode(), "txtAddValue"), "+3");
    row->SetData("Range", "far");
    EXPECT_EQ(TextOf(row->GetNode(), "txtName"), "Range");
    EXPECT_EQ(TextOf(row->GetNode(), "txtAddValue"), "");
}

TEST_F(HeroTab, ALevelUpGlidesTheChainOnUnlessItWasTheLast) {
    _tab->SelectView(UILobbyHero::eViewType::TRAIT);
    RunFor(0.1);
    EXPECT_EQ(TextOf(_tab->GetNode()->FindDescendant("TraitView"), "txtLevel"), "LV.1");
    const auto grid = Grid("Traits");
    EXPECT_FLOAT_EQ(grid->Offset(), 0);

    PlayerTrait& traits = *Data().Trait;
    // The save counts levels from 0 and the label from 1, so 10 reads "LV.11". Setting the field
    // announces nothing by itself; the event has to be fired after it.
    traits.Level = 10;
    traits.OnLevelUp.Dispatch();
    RunFor(0.1);
    const float midway = grid->Offset();
    RunFor(0.5);
    const float landed = grid->Offset();
    EXPECT_GT(midway, 0);
    EXPECT_GT(landed, midway) << "a glide, not a jump";
    EXPECT_EQ(TextOf(_tab->GetNode()->FindDescendant("TraitView"), "txtLevel"), "LV.11");

    // At the last level there is no next node to glide to, so the grid stays where the earlier
    // glide left it.
    traits.Level = traits.MaxLevel;
    traits.OnLevelUp.Dispatch();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(grid->Offset(), landed);
}

// The template depends on the index modulo 4: 0, 4 and 8 all give the middle left node, and 1 and
// 5 the left one. The index goes into the failure message to tell the cases apart.
TEST(HeroTraitView, TheFourNodesRepeatEveryFourLevels) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "SlotTrait_MiddleLeft"}, {4, "SlotTrait_MiddleLeft"},  {8, "SlotTrait_MiddleLeft"}, {1, "SlotTrait_Left"},
        {5, "SlotTrait_Left"},       {2, "SlotTrait_MiddleRight"}, {3, "SlotTrait_Right"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(LobbyHeroTraitView::TemplateOf(index), name) << index;
}

}  // namespace
}  // namespace game
