/*
 * Builds single widgets from markup and operates them as a player would, with taps, holds and
 * drags, or through their public methods. The listeners and callbacks write into local variables
 * that the expectations then read, so those locals have to outlive the engine steps in which the
 * callbacks run. Widgets that animate are checked after enough simulated time for the movement to
 * end, and some also in the middle of it.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/player_content.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/shell_test.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/dynamic_scroller.h"
#include "game/shell/widgets/uc_button.h"
#include "game/shell/widgets/uc_tab.h"
#include "game/shell/widgets/ui_conditional_button.h"
#include "game/shell/widgets/ui_currency_view.h"
#include "game/shell/widgets/ui_custom_slider.h"
#include "game/shell/widgets/ui_filter.h"
#include "game/shell/widgets/ui_swipe_area.h"

namespace game {
namespace {

using testing::ElementsAre;
using Widgets = ShellTest;

TEST_F(Widgets, AHeldButtonRepeatsUntilItIsDisabled) {
    const auto button = Show<UCButton>("<UCButton isKeepClick='true'/>");
    int clicks = 0;
    // The listener disables the button on its tenth click, since ++clicks < 10 turns false there.
    button->onClick.AddListener([&] { button->SetInteractable(++clicks < 10); });
    Hold(button->GetNode(), 0.3);
    EXPECT_EQ(clicks, 1);
    // The first hold was too short to repeat and gave one click. Five seconds give nine more, and
    // the count then stands still although the finger is still down.
    Hold(button->GetNode(), 5);
    EXPECT_EQ(clicks, 10);
}

TEST_F(Widgets, AConditionalButtonClicksOnlyWhileEnabled) {
    const auto button = Show<UIConditionalButton>("<ConditionalButton/>");
    std::vector<UIConditionalButton::eState> clickedIn;
    button->ClickEvent.AddListener([&] { clickedIn.push_back(button->State()); });
    // Only the last pair makes the button clickable: being at the maximum wins over being enabled.
    for (const auto& [isEnable, isMax] : {std::pair(false, false), {true, true}, {true, false}}) {
        button->SetState(isEnable, isMax);
        Tap(button->GetNode());
    }
    EXPECT_THAT(clickedIn, ElementsAre(UIConditionalButton::eState::ENABLE));
}

TEST_F(Widgets, TabsReportSelectionsAndALockedOneSaysWhy) {
    // Missing has the value 3, while the bar has only tabs 0 to 2.
    enum class View { A, B, C, Missing };
    const auto group = Show<UCTabGroup>(R"(<TabBar>
        <TabButton id='0'/><TabButton id='1'/><TabButton id='2'><ContentLock content='Hero'/></TabButton>
        <Rect bind='selector' anchor='left' size='40'/></TabBar>)");
    std::vector<View> seen;
    TabViewController<View> tabs(group, [&](View view) { seen.push_back(view); });
    tabs.SelectTab();
    tabs.SelectTab(View::Missing);
    // Tab0 is already selected and isn't reported again, Tab1 reports B, and the locked Tab2
    // reports nothing but raises a toast with its unlock condition.
    for (const char* name : {"Tab0", "Tab1", "Tab2"}) Tap(Part(group, name));
    EXPECT_THAT(seen, ElementsAre(View::A, View::B));
    EXPECT_EQ(ToastManager::Inst()->GetComponentInChildren<engine::Text>()->GetText(),
              PlayerContent::GetLockConditionMessage(eContent::Hero));

    Data().Content->Unlock(eContent::Hero);
    Tap(Part(group, "Tab2"));
    EXPECT_EQ(tabs.ViewType, View::C);
    // The selector slides to the chosen tab, so its position is compared only after it has had
    // time to arrive.
    _engine.StepSeconds(1);
    EXPECT_NEAR(Part(group, "selector")->Position().x, Part(group, "Tab2")->Position().x, 1);

    tabs.HideTabView(true);
    // Showing directly after hiding must win: the bar ends at its full height of 96, not where the
    // hiding would have left it.
    tabs.ShowTabView(true);
    _engine.StepSeconds(0.5);
    EXPECT_TRUE(tabs.IsTabShowing());
    EXPECT_EQ(group->GetRect()->Height(), 96);
}

TEST_F(Widgets, TheBarRunsToTheTopAndThenTakesItsCallbacksValue) {
    const auto bar = Show<UICustomSlider>("<ProgressBar isTween='true'/>");
    const auto slider = bar->GetComponent<engine::Slider>();
    bar->SetValue(15000, 20000, true);
    // 15000 / 20000 is 0.75, set without a tween and so readable at once.
    EXPECT_EQ(slider->Value(), 0.75f);

    float valueAtCallback = 0;
    // This call first runs the bar up to 1 and only then calls back. The callback sets a new value
    // on the same bar, which must not be overwritten by the end of the tween that called it.
    bar->SetValue(0, 0, false, 1, [&] {
        valueAtCallback = slider->Value();
        bar->SetValue(0, 0);
    });
    // The label keeps the old numbers while the bar is still running.
    EXPECT_EQ(bar->Text()->GetText(), "15K/20K");
    _engine.StepSeconds(1);
    EXPECT_EQ(valueAtCallback, 1);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Widgets, OneSwipeForEachDragThatGoesFarEnough) {
    const auto area = Show<UISwipeArea>("<Image color='#000000' component='UISwipeArea'/>");
    std::string swipes;
    area->Bind([&] { swipes += "left "; }, [&] { swipes += "right "; });
    // A drag of 79 falls short and one of 80 is enough.
    for (const float distance : {-79.f, 80.f, -400.f}) {
        engine::Input& input = engine::Input::Get();
        input.FeedPointerDown({500, 500});
        // The drag comes in two moves. For -400 the first already covers 200, so the second must
        // not count as another swipe.
        for (const float share : {0.5f, 1.f}) input.FeedPointerMove({500 + distance * share, 500});
        input.FeedPointerUp({500 + distance, 500});
        _engine.Step();
    }
    EXPECT_EQ(swipes, "right left ");
}

TEST_F(Widgets, AFilterGrowsOpenAndSwitchesOffWhenShut) {
    const auto filter =
        Show<UIFilter>("<Rect component='UIFilter' active='false' startSize='300 0' endSize='300 500'/>");
    filter->OnClick();
    _engine.StepSeconds(0.3);
    EXPECT_EQ(filter->GetRect()->Height(), 500);
    filter->OnClick();
    // The filter stays active while it shrinks and is switched off only at the end, or its closing
    // would not be seen.
    EXPECT_TRUE(filter->IsActiveSelf());
    _engine.StepSeconds(0.3);
    EXPECT_FALSE(filter->IsActiveSelf());
}

TEST_F(Widgets, TheScrollerCutsEntriesIntoRows) {
    Load("<Text name='TestRow' height='100' literal=''/>");
    const auto scroller =
        Show<DynamicScroller>("<ListView component='DynamicScroller' cellCountInRows='3' height='150'/>");
    std::map<int, std::size_t> rowSizes;
    // Rows are keyed by their first entry, so binding a row again while scrolling changes nothing
    // in the map.
    const auto bind = [&](engine::Text&, std::span<const int> row) { rowSizes[row.front()] = row.size(); };
    scroller->InitializeRows<engine::Text>("TestRow", std::vector{1, 2, 3, 4, 5, 6, 7}, bind);
    // An index past the end stops at the last row. The jump is needed because three rows of 100
    // don't fit into a height of 150, and rows are bound as they come into view.
    scroller->JumpToIndex(100);
    EXPECT_THAT(rowSizes, ElementsAre(std::pair(1, 3), std::pair(4, 3), std::pair(7, 1)));
    scroller->InitializeRows<engine::Text>("TestRow", std::vector<int>(30), bind, true);
    // At the end of 300 units in a window of 150 the offset was 150, which lies in row 1. The last
    // argument keeps that place when new data arrives.
    EXPECT_EQ(scroller->StartDataIndex(), 1);
}

TEST_F(Widgets, ACounterHoldsBackWhatIsStillInFlight) {
    const auto view =
        Show<UICurrencyView>("<CurrencyView item='GOLD' flyTarget='CURRENCY_GOLD' useFullNumber='true'/>");
    const int64_t before = Held(eItem::GOLD);
    // A float has 24 significant bits and would turn this into 20,000,000,000, so the final 1
    // shows whether the counter works in whole numbers.
    const int64_t beyondAFloat = 20'000'000'001;
    UIFxManager::FlyRewards(support::Give(eItem::GOLD, 50), {});
    UIFxManager::FlyRewards(support::Give(eItem::GOLD, beyondAFloat), {});
    _engine.StepSeconds(0.5);
    // The gold already belongs to the player, but the counter leaves out both amounts until their
    // icons land.
    EXPECT_EQ(TextOf(view, "textCurrency"), std::to_string(before));
    _engine.StepSeconds(2);
    EXPECT_EQ(TextOf(view, "textCurrency"), std::to_string(before + 50 + beyondAFloat));

    view->ChangeTargetCurrency(eItem::ENERGY, [] { return "50"; });
    // The view now follows energy, so a change in gold must no longer reach its text.
    support::Give(eItem::GOLD, 1);
    _engine.StepSeconds(1);
    EXPECT_EQ(TextOf(view, "textCurrency"), std::to_string(Held(eItem::ENERGY)) + "/50");
}

TEST_F(Widgets, CellsAndSlotsShowTheirItem) {
    const auto cell = Show<CellItemViewCommon>("<Row><ItemCell/><RewardSlot/></Row>");
    const auto slot = cell->GetNode()->Parent()->GetComponentInChildren<SlotRewardItem>();
    // Five billion doesn't fit into 32 bits. The slot writes it out in full, while the cell
    // shortens it to 5B.
    const RewardData gold(eItem::GOLD, 5'000'000'000);
    slot->SetData(gold);
    EXPECT_EQ(TextOf(slot, "Count"), "5000000000");

    // The action replaces itself while it runs.
    cell->SetData(gold, [cell, box = eItem::SELECT_CORE_SKIN] { cell->SetData(box, 1); });
    EXPECT_EQ(TextOf(cell, "txtAmount"), "5B");
    Tap(cell->GetNode());
    EXPECT_TRUE(Part(cell, "imgAdd")->IsActiveSelf());

    const TSelectChest* choice = SelectBoxManager::GetOptions(cell->ItemData->Id).front();
    SelectBoxManager::Select(cell->ItemData->Id, choice->id);
    // Until an option is chosen the box shows imgAdd. The refresh after Select swaps it for
    // goExchange.
    cell->UpdateView();
    EXPECT_FALSE(Part(cell, "imgAdd")->IsActiveSelf());
    EXPECT_TRUE(Part(cell, "goExchange")->IsActiveSelf());

    cell->canClick = false;
    // The flag is followed by new data before the check, and the cell then lets touches through to
    // whatever lies behind it.
    cell->SetData(gold);
    EXPECT_FALSE(engine::Input::HitTest(cell->Position()));
}

}  // namespace
}  // namespace game
