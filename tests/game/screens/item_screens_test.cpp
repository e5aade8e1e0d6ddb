/*
 * Checks the popups that explain items and boxes: the item info with its sections, the odds list,
 * and the select box with its confirmation. Tests replace table rows with SetRows and then call
 * ApplyTables, after which the popups opened next work from the new rows. Most results are read
 * from the popup's nodes by name, while contents, stats and odds are also checked at the functions
 * and data that feed them. The select box tests press real buttons, so that control passes from
 * the grid to the confirmation and back as it does in play.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/player_skin.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/items/popup_item_percent_info.h"
#include "game/screens/items/popup_select_box.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using enum eItem;
using ::testing::ElementsAre;
using ::testing::Pair;

class ItemScreens : public support::TunedPlayerTest {
protected:
    // A missing node gives "(none)", so that a wrong name fails as a readable text mismatch.
    static std::string TextOf(const Ref<PopupBase>& popup, std::string_view name) {
        const Ref<Node> node = popup->GetNode()->FindDescendant(name);
        return node ? node->GetComponent<engine::Text>()->GetText() : "(none)";
    }
    // A node under an inactive parent counts as hidden, and so does a name that is not found. A
    // false answer therefore means something only because each name used here is also expected to
    // be shown in another case.
    static bool IsShown(const Ref<PopupBase>& popup, std::string_view name) {
        const Ref<Node> node = popup->GetNode()->FindDescendant(name);
        return node && node->IsActiveInHierarchy();
    }
    /// As a finger would: through the button, not past its popup's closing.
    static void Press(const Ref<PopupBase>& popup, std::string_view name) {
        popup->GetNode()->FindDescendant(name)->GetComponent<engine::Button>()->onClick.Dispatch();
    }
    // Looks the popup up on each call, so that a test does not hold on to one from before the last
    // Open.
    Ref<PopupBase> ItemInfo() { return PopupManager::GetPopup<PopupItemInfo>(); }

    // Odds have two levels: subGroupProb weighs the sub-group against the others, and prob weighs
    // the row within its sub-group. Rows of one sub-group repeat the same subGroupProb.
    static TChest Chest(int id, int group, int subGroup, int subGroupProb, int prob, eItem reward) {
        return {.id = id,
                .group_id = group,
                .sub_group_id = subGroup,
                .sub_group_prob = subGroupProb,
                .prob = prob,
                .reward_id = reward,
                .reward_count = 1};
    }
};

TEST_F(ItemScreens, TheCountLineShowsWhatIsOwnedOrTheWholeAmountOffered) {
    Hold(GOLD, 12'345);
    // In Owned mode the 7 passed in is ignored and the 12'345 held is shown; the same goes for the
    // 3 below, of which none is held.
    PopupItemInfo::Open(GOLD, 7, eCountMode::Owned);
    EXPECT_EQ(TextOf(ItemInfo(), "txtCount"), "Owned: 12.34K");
    // A reward of more than two billion is not cut to 32 bits on its way here.
    PopupItemInfo::Open(GOLD, 5'000'000'000, eCountMode::Provided);
    EXPECT_EQ(TextOf(ItemInfo(), "txtCount"), "Amount: 5B");
    PopupItemInfo::Open(RANDOM_GACHA_1, 3, eCountMode::Owned);
    EXPECT_EQ(TextOf(ItemInfo(), "txtCount"), "Owned: 0");
}

TEST_F(ItemScreens, StatsTakeEveryChipStatThatIsSetAndHideTheDescription) {
    // Values are matched to stats by position. ATK takes 5, NONE is skipped along with its 7, and
    // DEF in the third place has no value and counts as 0.
    SetRows<TChip>(
        {{.id = 1, .item_id = CHIP_SHIELD_1_1, .stat = {eStat::ATK, eStat::NONE, eStat::DEF}, .value = {5, 7}}});
    ApplyTables();
    *Facade::CurrentSceneType = eSceneType::LOBBY;
    const TItem& chip = *SpecExtension::Get(CHIP_SHIELD_1_1);
    EXPECT_THAT(PopupItemInfo::CollectStats(chip), ElementsAre(Pair(eStat::ATK, 5), Pair(eStat::DEF, 0)));
    EXPECT_TRUE(PopupItemInfo::CollectStats(*SpecExtension::Get(GOLD)).empty());

    PopupItemInfo::Open(CHIP_SHIELD_1_1, 1, eCountMode::Provided);
    EXPECT_TRUE(IsShown(ItemInfo(), "goStatSection"));
    EXPECT_FALSE(IsShown(ItemInfo(), "goDescSection"));
    EXPECT_FALSE(IsShown(ItemInfo(), "goPathSection"));
    // Gold has no stats, so the description takes their place. Its path section also depends on
    // the lobby scene set above.
    PopupItemInfo::Open(GOLD, 1, eCountMode::Provided);
    EXPECT_FALSE(IsShown(ItemInfo(), "goStatSection"));
    EXPECT_TRUE(IsShown(ItemInfo(), "goDescSection"));
    EXPECT_TRUE(IsShown(ItemInfo(), "goPathSection"));
}

TEST_F(ItemScreens, ABoxListsUpToTwentyPrizesRarestFirstAndAboveThatOnlyPointsToTheOdds) {
    // The box names its chest group in arg_a, so rows written under that group become its
    // contents.
    const int group = SpecExtension::Get(RANDOM_TOWER)->arg_a;
    // Twenty-one different prizes, one more than the list will show.
    const eItem prizes[] = {GEM,
                            GOLD,
                            ENERGY,
                            EXP,
                            TRAIT_STONE,
                            EQ_ENCHANT_STONE,
                            EQ_LEVEL_SCROLL_SHIELD,
                            EQ_LEVEL_SCROLL_HELMET,
                            EQ_LEVEL_SCROLL_CHEST,
                            EQ_LEVEL_SCROLL_WEAPON,
                            EQ_LEVEL_SCROLL_CORE,
                            EQ_LEVEL_SCROLL_SHOES,
                            CHIP_REFINE,
                            DOME_LEVEL_STONE,
                            DOME_PROMOTION_STONE,
                            DOME_SKILL_STONE,
                            GACHA_KEY_NORMAL,
                            GACHA_KEY_SPECIAL,
                            DUNGEON_KEY_EQUIPMENT,
                            DUNGEON_KEY_SHIELD,
                            ASTRAL_VOW_CURRENCY};
    // Writes count + 1 rows: row 1 repeats the first prize with weight 0, and the loop's ids
    // therefore start at 2. A count of 20 gives 21 rows but 20 different prizes, so counting rows
    // instead of prizes would already pass the limit.
    const auto boxOf = [&](size_t count) {
        std::vector<TChest> chests;
        // A prize that comes twice is listed once, and one of weight 0 still counts.
        chests.push_back(Chest(1, group, 1, 1, 0, prizes[0]));
        for (size_t i = 0; i < count; ++i) chests.push_back(Chest(static_cast<int>(i) + 2, group, 1, 1, 1, prizes[i]));
        SetRows(chests);
        ApplyTables();
    };

    boxOf(20);
    const auto contents = PopupItemInfo::BoxContents(group);
    ASSERT_EQ(contents.size(), 20);
    // Only the item of each pair is compared, so prizes that the order treats as equal may stand
    // either way round.
    EXPECT_TRUE(std::ranges::is_sorted(contents, PopupItemInfo::SortByRarityDesc, &std::pair<eItem, int64_t>::first));
    PopupItemInfo::Open(RANDOM_TOWER, 1, eCountMode::Provided);
    EXPECT_TRUE(IsShown(ItemInfo(), "trRewardCellRoot"));
    EXPECT_FALSE(IsShown(ItemInfo(), "btnQuestion"));

    // One prize more swaps the cells for the question button, which is hidden as long as the list
    // fits.
    boxOf(21);
    EXPECT_EQ(PopupItemInfo::BoxContents(group).size(), 21);
    PopupItemInfo::Open(RANDOM_TOWER, 1, eCountMode::Provided);
    EXPECT_FALSE(IsShown(ItemInfo(), "trRewardCellRoot"));
    EXPECT_TRUE(IsShown(ItemInfo(), "btnQuestion"));
}

TEST_F(ItemScreens, EveryItemThatIsDescribedHasADescription) {
    // Chips, gear and skins show their stats instead.
    std::vector<std::string> missing;
    // Goes through the whole item table and gathers the names, so that a failure lists every
    // missing description at once.
    for (const TItem& item : Facade::Spec()->TItem().All()) {
        const bool isSkin = item.main_type == eItemMainType::CHARACTER_SKIN ||
                            item.main_type == eItemMainType::WEAPON_SKIN ||
                            item.main_type == eItemMainType::CORE_SKIN || item.main_type == eItemMainType::DOME_SKIN;
        if (isSkin || !PopupItemInfo::CollectStats(item).empty()) continue;
        if (!Facade::Spec()->HasLocalizeKey("Item_Desc_" + item.type_string)) missing.push_back(item.type_string);
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

TEST_F(ItemScreens, OutsideTheLobbyNoItemSaysWhereToGetIt) {
    // During a battle, and at the start, where a purchase that was cut off is granted and its reward can be looked at.
    for (const eSceneType scene : {eSceneType::INGAME, eSceneType::SPLASH}) {
        *Facade::CurrentSceneType = scene;
        // Gold does show its path in the lobby, so a hidden section here comes from the scene and
        // not from the item.
        PopupItemInfo::Open(GOLD, 1, eCountMode::Provided);
        EXPECT_FALSE(IsShown(ItemInfo(), "goPathSection")) << base::EnumName(scene);
    }
    *Facade::CurrentSceneType = eSceneType::LOBBY;
}

TEST_F(ItemScreens, PercentagesHaveTwoDecimalsAndTheSmallestAreNotShownAsNothing) {
    // 0.00004 is 0.004%, which two decimals would turn into 0.00%, so it is written as less than
    // the smallest step. 0.0001 is exactly that step and prints normally, and a true zero stays
    // 0.00%.
    const std::pair<float, std::string_view> cases[] = {
        {0.00004f, "<0.01%"}, {0.125f, "12.50%"}, {0.0001f, "0.01%"}, {0, "0.00%"}, {1, "100.00%"}};
    for (const auto& [chance, text] : cases) EXPECT_EQ(PercentText::Format(chance), text) << chance;
}

TEST_F(ItemScreens, OddsComeFromTheSubGroupsAndLandInCategoriesOfWhichOnlyTheFirstIsOpen) {
    constexpr int kGroup = 777;
    // The sub-groups weigh 70 + 30 + 0 = 100, and the rows of the first weigh 1 + 3 + 0 = 4. Gold
    // gets 0.7 * 1/4 = 17.5%, the weapon 0.7 * 3/4 = 52.5%, and the chip, alone in its sub-group,
    // the full 30%.
    SetRows(std::vector{
        Chest(1, kGroup, 1, 70, 1, GOLD), Chest(2, kGroup, 1, 70, 3, EQ_WEAPON_1_1),
        Chest(3, kGroup, 1, 70, 0, GEM),  // of weight 0: not shown
        Chest(4, kGroup, 2, 30, 1, CHIP_SHIELD_1_1),
        Chest(5, kGroup, 3, 0, 5, ENERGY),  // a sub-group of weight 0: not shown
    });
    ApplyTables();
    const auto popup = PopupManager::Show<PopupItemPercentInfo>(ePopupType::ITEM_PERCENT_INFO);
    popup->SetData(kGroup);

    // Flattened to one entry for each box, so that a single comparison covers the category order,
    // which one is expanded, the odds, and the absence of the weightless rows.
    std::vector<std::tuple<ePercentCategory, bool, std::string>> shown;
    for (const auto& category : popup->Categories()) {
        for (const auto& box : category.Boxes) {
            shown.emplace_back(category.Category, category.IsExpanded, PercentText::Format(box.realProb));
        }
    }
    EXPECT_THAT(shown, ElementsAre(std::tuple(ePercentCategory::EQUIPMENT_WEAPON, true, "52.50%"),
                                   std::tuple(ePercentCategory::CHIP_SHIELD, false, "30.00%"),
                                   std::tuple(ePercentCategory::ETC, false, "17.50%")));
    // One chip among other prizes does not make the group a chip box.
    EXPECT_FALSE(PopupChipStatPercentInfo::IsChipRandomBox(kGroup));
}

class SelectBoxes : public ItemScreens {
protected:
    static constexpr eItem kBox = SELECT_CHARACTER_SKIN;

    static int Owned() { return PDManager::Data().SelectBox->GetCount(kBox); }
    Ref<PopupBase> Grid() { return PopupManager::GetPopup<PopupSelectBox>(); }
    Ref<PopupBase> Confirmation() { return PopupManager::GetPopup<PopupSelectBoxConfirm>(); }
    // Selects by index directly but confirms through the button, since it is the button that runs
    // the callback given to Open.
    void Choose(int index) {
        PopupManager::GetPopup<PopupSelectBox>()->Select(index);
        Press(Grid(), "btnOk");
    }
};

TEST_F(SelectBoxes, EachClaimOpensTheNextBoxUntilTheLastAndADoubleTapClaimsOnce) {
    support::Give(kBox, 3);
    ASSERT_EQ(Owned(), 3);
    // The callback runs on OK and opens the confirmation; receiving there claims one box and,
    // while any are left, leaves the grid open for the next.
    PopupSelectBox::Open(kBox, [] { PopupSelectBoxConfirm::OpenForClaim(kBox); }, {});
    // An index of -1 means that nothing is selected yet.
    EXPECT_EQ(PopupManager::GetPopup<PopupSelectBox>()->SelectedIndex(), -1);

    for (const int left : {2, 1, 0}) {
        Choose(0);
        ASSERT_TRUE(PopupManager::IsOpened(ePopupType::SELECT_BOX_CONFIRM));
        Press(Confirmation(), "btnReceive");
        // Pressed again with no time stepped, while the confirmation may still be closing. A
        // second claim would leave one box fewer than expected.
        Press(Confirmation(), "btnReceive");
        EXPECT_EQ(Owned(), left);
        EXPECT_EQ(PopupManager::IsOpened(ePopupType::SELECT_BOX), left > 0) << left;
        // Gives the closing and opening popups time to settle before the next choice.
        _engine.StepSeconds(1);
    }
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::REWARD_COMMON));
    // The same option was chosen every time, so all three claims add to one skin.
    EXPECT_EQ(PDManager::Data().CharacterSkin->GetAmount(4), 9);
}

TEST_F(SelectBoxes, AChoiceIsKeptUnderItsOwnKeyAndOneNoLongerOfferedIsForgotten) {
    support::Give(kBox, 1);
    const auto options = SelectBoxManager::GetOptions(kBox);
    ASSERT_GE(options.size(), 2);
    // Stores the second option under the key "shop_item"; a grid opened with that key finds it
    // again, and one opened without it starts unselected.
    ASSERT_TRUE(SelectBoxManager::Select(kBox, options[1]->id, "shop_item"));

    PopupSelectBox::Open(kBox, {}, "shop_item");
    EXPECT_EQ(PopupManager::GetPopup<PopupSelectBox>()->SelectedIndex(), 1);
    PopupSelectBox::Open(kBox, {}, {});
    EXPECT_EQ(PopupManager::GetPopup<PopupSelectBox>()->SelectedIndex(), -1);
    // With nothing selected, OK must leave the grid open.
    Press(Grid(), "btnOk");
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::SELECT_BOX));

    // The choice's row moves to another box: the confirmation has nothing to show and closes.
    std::vector<TSelectChest> rows(Facade::Spec()->TSelectChest().All().begin(),
                                   Facade::Spec()->TSelectChest().All().end());
    // Only the chosen row changes its group, so the box keeps its other options. The options are
    // pointers to table rows, so the id is read here, before the tables are replaced.
    for (TSelectChest& row : rows) {
        if (row.id == options[1]->id) row.group_id = 1;
    }
    SetRows(rows);
    ApplyTables();
    // A box is certainly owned, so the confirmation cannot be closing for want of one.
    support::Give(kBox, 1);
    PopupSelectBoxConfirm::Open(kBox, {}, "shop_item");
    // No time has passed since Open, so a popup still on its way out counts as closed too.
    EXPECT_TRUE(Confirmation()->IsHiding() || !PopupManager::IsOpened(ePopupType::SELECT_BOX_CONFIRM));
}

}  // namespace
}  // namespace game
